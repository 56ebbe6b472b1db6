#pragma once

#include "drill/drill_recorder.h"
#include "drill/letter_chooser.h"
#include "ui/form.h"
#include "ui/input_box.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "ui/timer.h"

#include <memory>
#include <vector>

// The drill's one window. Every display element, the input box and the six timers are members,
// declared in the order of their creation, which is also their stacking order. The window's
// handlers are defined by concern, all in drill/: the definition, start-up, the drill and the
// keyboard highlight.
class TForm1 : public ui::Form {
public:
    explicit TForm1(ui::Runtime& runtime);
    ~TForm1() override;

    // Display elements, in creation order.
    ui::Shape Shape1;
    ui::Label Q;
    ui::Label txtConst;
    ui::Label txtHintNow;
    ui::Label Label2;
    ui::Label txtScore;
    ui::Label Label1;
    ui::Label txtLevel;
    ui::Label Label3;
    ui::Label Label4;
    ui::Shape Shape2;
    ui::Label txtKey;
    ui::Label txtResponse;
    ui::Label txtSay;
    ui::Shape boxOuter;
    ui::Label Label5;
    ui::Label txtTimePass;
    ui::Label shwHintAns;
    ui::Picture imgBackup;
    ui::Label Label6;
    ui::Label Label7;
    ui::Label Label8;
    ui::Picture imgKeyboard;
    ui::Picture Image1;
    ui::Label txtProgrammer;
    ui::InputBox Edit1;

    // Timers.
    ui::Timer timSpeed;
    ui::Timer timClick;
    ui::Timer timMove;
    ui::Timer timPass;
    ui::Timer timQtn;
    ui::Timer timResponse;

    // Start-up.
    void FormCreate(ui::Component* Sender);
    void FormActivate(ui::Component* Sender);
    void timMoveTimer(ui::Component* Sender);

    // The drill.
    void timSpeedTimer(ui::Component* Sender);
    void timClickTimer(ui::Component* Sender);
    void Edit1KeyPress(ui::Component* Sender, char16_t& Key);
    void timPassTimer(ui::Component* Sender);
    void timResponseTimer(ui::Component* Sender);
    void timQtnTimer(ui::Component* Sender);

    // Who keeps the drill's history: told by the drill handlers, by default no one.
    DrillRecorder& recorder() const { return *recorder_; }
    void setRecorder(DrillRecorder& recorder) { recorder_ = &recorder; }

    // Who chooses each question's letter in place of the random draw, given before create(); it
    // adds the focus line, txtFocus, on top of the window. By default no one: the random draw.
    void setLetterChooser(LetterChooser& chooser);
    LetterChooser* letterChooser() const { return chooser_; }
    // The chooser's focus line; exists only with a chooser.
    std::unique_ptr<ui::Label> txtFocus;

    // The keyboard highlight.
    void ShowKeyboardPosition(char16_t Key);
    void FillLetter(int X, int Y);
    void FullFill(int X, int Y);
    void FullEmpty(int X, int Y);

    // Fields of the window. The drill reads only c; the highlight clears KeyEffected; the
    // others are kept as the window declares them and left untouched.
    static constexpr int idleTimerCount = 500;
    int mX = 0;
    int mY = 0;
    std::vector<std::unique_ptr<ui::Timer>> kTimer; // kTimer[1..500], stored from index 0
    int kValue = 0;
    int kTimerX[idleTimerCount] = {};
    int kTimerY[idleTimerCount] = {};
    char16_t c = 0;
    bool KeyEffected = false;
    bool vNumLock = false;
    bool vCapLock = false;
    bool vScrollLock = false;
    bool vNumReturn = false;
    bool vvLAlt = false;
    bool vvRAlt = false;
    bool vvLCtrl = false;
    bool vvRCtrl = false;
    bool vvLShift = false;
    bool vvRShift = false;

private:
    void bindHandlers();

    DrillRecorder* recorder_ = &nullDrillRecorder();
    LetterChooser* chooser_ = nullptr;
};
