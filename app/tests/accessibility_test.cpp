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

// What a screen reader reads of the window, in process; system-tests/accessibility-test reads the
// same through the desktop's accessibility bus.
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

// Before the first solve the root and the count show nothing, and read as nothing: not as the
// captions that label them.
TEST_F(WindowTest, EmptyValueLabelsReadAsEmpty) {
    EXPECT_EQ(Of(form->Label4)->text(QAccessible::Name), QString());
    EXPECT_EQ(Of(form->Label6)->text(QAccessible::Name), QString());
    EXPECT_EQ(LabelsOf(form->Label4), std::vector<QObject*>{form->Label3});
}

// A one-line box has one line, the whole text, wherever the caret or the offset asked about
// stands; the end of the text is where the caret is after typing.
TEST_F(WindowTest, TheEditBoxReadsAsOneWholeLine) {
    Type("0,1");
    QAccessibleTextInterface* text = Of(form->Edit1)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->cursorPosition(), 3);
    for (const int offset : {-2, 0, 1, 2, 3}) {
        int start = -1;
        int end = -1;
        EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end),
                  QString("0,1"))
            << offset;
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 3) << offset;
    }
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAtOffset(2, QAccessible::CharBoundary, &start, &end), QString("1"));
}

// Typing through the accessible interface edits the box as typing on the keyboard does.
TEST_F(WindowTest, AssistiveTechnologyCanEditTheText) {
    Type("0,1");
    QAccessibleEditableTextInterface* editable = Of(form->Edit1)->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    editable->replaceText(2, 3, "25");
    EXPECT_EQ(form->Edit1->text(), QString("0,25"));
    editable->deleteText(0, 2);
    editable->insertText(0, "0.");
    EXPECT_EQ(form->Edit1->text(), QString("0.25"));
    QAccessibleTextInterface* text = Of(form->Edit1)->textInterface();
    text->setSelection(0, 1, 3);
    EXPECT_EQ(form->Edit1->selectedText(), QString(".2"));
}
