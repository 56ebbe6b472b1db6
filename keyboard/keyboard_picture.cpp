/*
 * Renders the keyboard picture into a bitmap. drawKeyboard is given a canvas that turns each
 * drawing call into filled rectangles and single pixels on a fresh bitmap of the picture's size.
 * The point a face is lit from is not kept; a face is plain white pixels.
 */
#include "keyboard/keyboard_picture.h"

#include "keyboard/keyboard_canvas.h"

namespace keyboard {

namespace {

// Draws into the pixels of a bitmap, clipped to it.
class BitmapCanvas final : public KeyboardCanvas {
public:
    explicit BitmapCanvas(ui::Bitmap& bitmap) : bitmap_(bitmap) {}

    void fill(const ui::Rect& area, ui::Color color) override {
        // fillRect takes inclusive corners, as rule passes its end pixels directly, so 1 is taken
        // off right() and bottom().
        bitmap_.fillRect(area.left, area.top, area.right() - 1, area.bottom() - 1, color);
    }

    void face(const ui::Rect& part, std::optional<ui::Point>) override {
        fill(part, ui::colors::white);
    }

    void rule(ui::Point from, ui::Point to, ui::Color color) override {
        bitmap_.fillRect(from.x, from.y, to.x, to.y, color);
    }

    void cutCornerFrame(const ui::Rect& outer, int corner, int lineWidth,
                        ui::Color color) override {
        const int left = outer.left;
        const int top = outer.top;
        const int right = outer.right() - 1;
        const int bottom = outer.bottom() - 1;
        bitmap_.fillRect(left + corner, top, right - corner, top + lineWidth - 1, color);
        bitmap_.fillRect(left + corner, bottom - lineWidth + 1, right - corner, bottom, color);
        bitmap_.fillRect(left, top + corner, left + lineWidth - 1, bottom - corner, color);
        bitmap_.fillRect(right - lineWidth + 1, top + corner, right, bottom - corner, color);
        // Diagonals join the straight bars, which stop corner pixels short of each end. With
        // corner 8, lineWidth 2 and a top-left of (2,2), step 0 sets x 2 to 4 on y 10 and step 8
        // sets x 10 to 12 on y 2.
        for (int step = 0; step <= corner; ++step) {
            const int inset = corner - step;
            // Three pixels across a diagonal look as thick as the 2 px lines it joins.
            for (int across = 0; across <= lineWidth; ++across) {
                bitmap_.setPixel(left + step + across, top + inset, color);
                bitmap_.setPixel(right - step - across, top + inset, color);
                bitmap_.setPixel(left + step + across, bottom - inset, color);
                bitmap_.setPixel(right - step - across, bottom - inset, color);
            }
        }
    }

    void text(int x, int y, const PixelFont& font, std::u16string_view text,
              ui::Color color) override {
        font.drawText(bitmap_, x, y, text, color);
    }

private:
    ui::Bitmap& bitmap_;
};

} // namespace

ui::Bitmap drawKeyboardPicture() {
    ui::Bitmap picture(keyboardPictureWidth, keyboardPictureHeight);
    // The canvas only refers to picture and lives within this call.
    BitmapCanvas canvas(picture);
    drawKeyboard(canvas);
    return picture;
}

} // namespace keyboard
