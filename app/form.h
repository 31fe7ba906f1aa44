#pragma once

#include <QRect>
#include <QWidget>

// TForm is the platform's described name: fixed.

// A top-level window laid out by its form file: it stands where the form says, frame and title
// bar included, and clicks its default button on Enter when no other control takes the key.
// Assistive technology reads it as a frame named by its caption.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    // The outer bounds, frame and title bar included, as the form file stores them.
    void setDesignedBounds(const QRect& outer);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitToFrame();

    QRect designedBounds_;
    bool framed_ = false;
};
