#pragma once

#include "app/bit_btn.h"
#include "app/edit.h"
#include "app/form.h"
#include "app/label.h"
#include "chart/chart.h"
#include "chart/line_series.h"

// The window's described names, fixed: TForm1, Form1, its fields Edit1 to Label7 and BitBtn1Click.

// The program's one window: the tolerance box, the solve button, the root and the count, and
// the chart of y = sin(x) - 0.5 that every solve adds its samples to.
class TForm1 : public TForm {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    TEdit* Edit1;
    TLabel* Label1;  // prompt
    TLabel* Label2;  // heading
    TLabel* Label3;  // "Корень:"
    TLabel* Label4;  // the root
    TBitBtn* BitBtn1;
    chart::TChart* Chart1;
    chart::TLineSeries* Series1;
    TLabel* Label5;  // "Количество приближений:"
    TLabel* Label6;  // the count of halvings
    TLabel* Label7;  // footer

    // The solve command: the root and the count from Edit1's text into Label4 and Label6, then
    // the samples onto the chart. A text that does not convert raises before anything changes.
    void BitBtn1Click(QObject* Sender);
};

// The one window, from its construction to the end of the run.
extern TForm1* Form1;
