#pragma once

#include <QLabel>

// TLabel and its caption are the platform's described names: fixed.

// A label that sizes itself to its caption on one line in its font: when it is polished (before
// it is first shown) and whenever the caption or the font changes after that; its left and top
// edges stay. An empty caption measures as one blank.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();
};
