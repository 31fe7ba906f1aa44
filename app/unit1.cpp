#include "app/unit1.h"

#include "app/accessibility/announce.h"
#include "app/form_font.h"
#include "plot/append_samples.h"
#include "plot/configure_chart1.h"
#include "solver/solve.h"
#include "ui_unit1.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kEditTextMargin = 4;

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    Form1 = this;
    // The controls are made in their own font, so that each label measures its caption once in
    // the font it shows; no other font is loaded for them at start-up.
    const QFont controlFont = app::ControlFont();
    setFont(controlFont);
    Ui::TForm1 form;
    form.setupUi(this);

    Edit1 = form.Edit1;
    Label1 = form.Label1;
    Label2 = form.Label2;
    Label3 = form.Label3;
    Label4 = form.Label4;
    BitBtn1 = form.BitBtn1;
    Chart1 = form.Chart1;
    Label5 = form.Label5;
    Label6 = form.Label6;
    Label7 = form.Label7;

    Series1 = &plot::ConfigureChart1(*Chart1);
    // Room between the box's border and the typed text, as the desktop's own edit boxes leave;
    // the box keeps its place and size.
    Edit1->setTextMargins(kEditTextMargin, 0, kEditTextMargin, 0);

    for (QWidget* control : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                             static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                             static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                             static_cast<QWidget*>(Label7), static_cast<QWidget*>(Edit1),
                             static_cast<QWidget*>(BitBtn1)}) {
        control->setFont(controlFont);
    }
    // The window's own font is the measure of its layout; every control above carries its own.
    setFont(app::WindowFont());
    ensurePolished();  // the labels take their sizes

    // Scroll bars appear once the client area is smaller than what its controls cover. The root
    // and the count only ever grow to the right within the chart's and the footer's width.
    const QRect covered = form.ClientArea->childrenRect();
    form.ClientArea->setMinimumSize(covered.x() + covered.width(), covered.y() + covered.height());

    BitBtn1->OnClick = [this](QObject* sender) { BitBtn1Click(sender); };
    Edit1->setFocus();
}

void TForm1::BitBtn1Click(QObject*) {
    const solver::SolveResult result = solver::Solve(Edit1->text().toStdString());
    Label4->setCaption(QString::fromStdString(result.RootText));
    Label6->setCaption(QString::fromStdString(result.CountText));
    plot::AppendSamples(*Chart1);
    // The root and the count show in labels that never take the focus: a screen reader is told.
    app::Announce(Label3->caption() + ' ' + Label4->caption() + ". " + Label5->caption() + ' ' +
                  Label6->caption() + '.');
}
