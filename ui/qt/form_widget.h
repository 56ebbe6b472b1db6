#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class Form;
}

namespace qtui {

struct PaintCaches;

// The main window: a fixed-size top-level widget that paints the form in its 96-dpi pixels
// (Qt scales the whole window at other densities) and feeds it the characters typed into it.
//
// It is the only widget that takes the focus. Input methods are kept out, so the drill gets
// the raw letters even while a Chinese input method is on; Tab never arrives and never moves
// the focus. Its activation is the form's activation.
class FormWidget final : public QWidget {
public:
    FormWidget(ui::Form& form, PaintCaches& caches);

    // Called when the window closes, by its close button or by the program.
    void setOnClosed(std::function<void()> onClosed) { onClosed_ = std::move(onClosed); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    ui::Form& form_;
    PaintCaches& caches_;
    std::function<void()> onClosed_;
};

} // namespace qtui
