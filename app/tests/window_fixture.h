/*
 * A fixture for window tests. SetUp clears the solver's shared state, makes ',' the decimal mark,
 * then builds, shows and activates a TForm1; TearDown undoes these steps in reverse order. Its
 * helpers type into Edit1, click BitBtn1, count Series1's points and list the window's ten
 * controls.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "app/unit1.h"
#include "numtext/decimal_mark.h"
#include "numtext/tests/scoped_mark.h"
#include "solver/solver_state.h"

// A fresh window, shown and active, with "," as the decimal mark and a solver that has not run.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        solver::State = {};
        mark.emplace(',');
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        // Stops the test when the window never becomes active, instead of running it without the
        // focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        form.reset();
        mark.reset();
        solver::State = {};
    }

    void Type(const QString& text) {
        form->Edit1->setText(text);
        form->Edit1->setFocus();
    }
    void ClickSolve() { QTest::mouseClick(form->BitBtn1, Qt::LeftButton); }
    int Points() const { return form->Series1->Count(); }
    std::vector<QWidget*> Controls() const {
        return {form->Label1, form->Label2, form->Label3, form->Label4,  form->Label5,
                form->Label6, form->Label7, form->Edit1,  form->BitBtn1, form->Chart1};
    }

    std::unique_ptr<TForm1> form;
    std::optional<numtext::testing::ScopedMark> mark;
};
