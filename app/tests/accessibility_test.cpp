#include <QAccessible>
#include <QTest>

#include "app/tests/window_fixture.h"

namespace {

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The objects that label `object`, as assistive technology is told.
std::vector<QObject*> LabelsOf(QObject* object) {
    std::vector<QObject*> labels;
    for (const auto& [other, relation] : Of(object)->relations(QAccessible::Label)) {
        labels.push_back(other->object());
    }
    return labels;
}

// What a screen reader reads of the window, in process; tools/accessibility-test reads the same
// through the desktop's accessibility bus.
TEST_F(WindowTest, AssistiveTechnologyReadsWhatTheWindowShows) {
    Type("0,1");
    ClickSolve();

    QAccessibleInterface* window = Of(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QString("Метод дихотомии"));

    QAccessibleInterface* edit = Of(form->Edit1);
    EXPECT_EQ(edit->role(), QAccessible::EditableText);
    EXPECT_EQ(edit->text(QAccessible::Name), form->Label1->caption());
    EXPECT_EQ(LabelsOf(form->Edit1), std::vector<QObject*>{form->Label1});

    const struct {
        TLabel* value;
        TLabel* caption;
        const char* name;
    } rows[] = {{form->Label4, form->Label3, "0,5625"}, {form->Label6, form->Label5, "4"}};
    for (const auto& row : rows) {
        EXPECT_EQ(Of(row.value)->text(QAccessible::Name), QString(row.name));
        EXPECT_EQ(LabelsOf(row.value), std::vector<QObject*>{row.caption}) << row.name;
    }

    QAccessibleInterface* button = Of(form->BitBtn1);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QString("Решать!"));
    EXPECT_TRUE(button->state().defaultButton);

    QAccessibleInterface* chart = Of(form->Chart1);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name), QString("y=sin(x)-0.5"));
    EXPECT_EQ(chart->text(QAccessible::Description),
              QString("Ось x: от 0 до 1. Ось y: от -0,5 до 0,3. Значения в легенде: -0,5; -0,4; "
                      "-0,301; -0,204; -0,111; -0,021; 0,065; 0,144; 0,217; 0,283; 0,341."));
}

}  // namespace
