#pragma once

#include <QLabel>

// A label that sizes itself to its caption on one line in its font, whenever the caption or the
// font changes; its left and top edges stay. An empty caption measures as one blank.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();
};
