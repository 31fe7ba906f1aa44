#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/application.h"
#include "app/application_title.h"
#include "app/error_box.h"
#include "app/regional_separators.h"
#include "app/tests/box_catcher.h"
#include "app/tests/window_fixture.h"
#include "plot/configure_chart1.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

TEST_F(WindowTest, StartsEmptyWithTheCaretInTheEditBox) {
    EXPECT_EQ(form->windowTitle(), QString("Метод дихотомии"));
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(487, 161));
    EXPECT_EQ(form->frameGeometry().size(), QSize(457, 610));
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    EXPECT_TRUE(form->Edit1->text().isEmpty());
    EXPECT_TRUE(form->Label4->caption().isEmpty());
    EXPECT_TRUE(form->Label6->caption().isEmpty());
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(form->BitBtn1->text(), QString("Решать!"));
    EXPECT_TRUE(form->BitBtn1->isDefault());
    EXPECT_EQ(form->Chart1->focusPolicy(), Qt::NoFocus);
}

TEST_F(WindowTest, ControlsStandWhereTheFormPutsThem) {
    const struct {
        QWidget* control;
        QPoint topLeft;
    } rows[] = {
        {form->Label1, {8, 48}},   {form->Label2, {8, 8}},   {form->Label3, {8, 128}},
        {form->Label4, {88, 128}}, {form->Label5, {8, 168}}, {form->Label6, {256, 168}},
        {form->Label7, {40, 528}}, {form->Edit1, {8, 88}},   {form->BitBtn1, {144, 88}},
        {form->Chart1, {8, 208}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.control->pos(), row.topLeft) << row.control->objectName().toStdString();
    EXPECT_EQ(form->Chart1->size(), QSize(plot::kChart1Width, plot::kChart1Height));
    EXPECT_EQ(form->BitBtn1->size(), QSize(129, 33));
}

TEST_F(WindowTest, ShowsTheStoredTexts) {
    const struct {
        TLabel* label;
        const char* caption;
    } rows[] = {
        {form->Label1, "Введите максимально допустимую ошибку"},
        {form->Label2, "Решение уравнения sin(x)=0.5  на отрезке [0;1]"},  // two blanks
        {form->Label3, "Корень:"},
        {form->Label5, "Количество приближений:"},
    };
    for (const auto& row : rows) EXPECT_EQ(row.label->caption(), QString::fromUtf8(row.caption));
    // Every label is as wide as its caption; the empty ones as one blank.
    for (TLabel* label : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5,
                          form->Label6, form->Label7}) {
        const QFontMetrics metrics(label->font());
        const QString measured = label->caption().isEmpty() ? QString(" ") : label->caption();
        EXPECT_EQ(label->width(), metrics.horizontalAdvance(measured));
    }
}

// The typed text stands a few pixels in from the edit box's border, as in the desktop's own
// edit boxes, while the box keeps its stored place and size.
TEST_F(WindowTest, TheTypedTextKeepsClearOfTheEditBoxsBorder) {
    Type("0,1");
    const QImage image = form->Edit1->grab().toImage();
    int firstInk = image.width();
    for (int x = 0; x < image.width() && firstInk == image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor c(image.pixel(x, y));
            if (c.red() < 100 && c.green() < 100 && c.blue() < 100) {
                firstInk = x;
                break;
            }
        }
    }
    EXPECT_GE(firstInk, 8);
    EXPECT_EQ(form->Edit1->geometry(), QRect(8, 88, 113, 32));
}

TEST_F(WindowTest, ScrollBarsOnlyWhenTheWindowIsSmallerThanItsControls) {
    auto* scrollBox = form->findChild<QScrollArea*>();
    ASSERT_TRUE(scrollBox);
    const auto bars = [&] {
        QCoreApplication::processEvents();
        return std::pair{scrollBox->horizontalScrollBar()->isVisible(),
                         scrollBox->verticalScrollBar()->isVisible()};
    };
    EXPECT_EQ(bars(), std::pair(false, false));
    QRect covered;
    for (const QWidget* control : Controls()) covered |= control->geometry();
    form->resize(covered.right() + 1, covered.bottom() + 1);
    EXPECT_EQ(bars(), std::pair(false, false));
    form->resize(covered.right(), covered.bottom() + 1 + 40);
    EXPECT_EQ(bars(), std::pair(true, false));
    form->resize(300, 300);
    EXPECT_EQ(bars(), std::pair(true, true));
    EXPECT_EQ(form->Chart1->size(),
              QSize(plot::kChart1Width, plot::kChart1Height));  // nothing is squeezed
}

TEST_F(WindowTest, ClickShowsRootAndCountAndAddsSamples) {
    const int emptyWidth = form->Label4->width();
    Type("0,1");
    ClickSolve();
    EXPECT_EQ(form->Label4->caption(), QString("0,5625"));
    EXPECT_EQ(form->Label6->caption(), QString("4"));
    EXPECT_EQ(Points(), 11);
    // The root label grows to the right from its left edge.
    EXPECT_EQ(form->Label4->x(), 88);
    EXPECT_GT(form->Label4->width(), emptyWidth);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(WindowTest, EnterInTheEditBoxSolvesAndKeepsTheFocus) {
    Type("1e-15");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    EXPECT_EQ(form->Label4->caption(), QString("0,523598775598299"));
    EXPECT_EQ(form->Label6->caption(), QString("50"));
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    QTest::keyClick(form->Edit1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Points(), 22);
}

TEST_F(WindowTest, EnterWithAModifierAndEscapeDoNothing) {
    Type("0,1");
    for (QWidget* target :
         {static_cast<QWidget*>(form->Edit1), static_cast<QWidget*>(form->BitBtn1)}) {
        target->setFocus();
        for (Qt::KeyboardModifier modifier :
             {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
            QTest::keyClick(target, Qt::Key_Return, modifier);
        }
        QTest::keyClick(target, Qt::Key_Escape);
    }
    EXPECT_EQ(Points(), 0);
    EXPECT_TRUE(form->Label4->caption().isEmpty());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(WindowTest, TabCyclesEditAndButtonOnly) {
    form->Edit1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtn1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->BitBtn1);
}

// The button is the default one whether or not it has the focus; after Tab it must still look
// focused, inside the default button's frame, which stays as it is.
TEST_F(WindowTest, TheButtonShowsTheKeyboardFocus) {
    const auto look = [&] { return form->BitBtn1->grab().toImage(); };
    const QImage unfocused = look();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->BitBtn1);
    const QImage focused = look();
    EXPECT_NE(focused, unfocused);
    const QRect r = focused.rect();
    for (int x = r.left(); x <= r.right(); ++x) {
        EXPECT_EQ(focused.pixel(x, r.top()), unfocused.pixel(x, r.top())) << x;
        EXPECT_EQ(focused.pixel(x, r.bottom()), unfocused.pixel(x, r.bottom())) << x;
    }
    for (int y = r.top(); y <= r.bottom(); ++y) {
        EXPECT_EQ(focused.pixel(r.left(), y), unfocused.pixel(r.left(), y)) << y;
        EXPECT_EQ(focused.pixel(r.right(), y), unfocused.pixel(r.right(), y)) << y;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(look(), unfocused);
}

TEST_F(WindowTest, DoubleClickRunsTwoSolves) {
    Type("0,5");
    // Through the window, so that Qt's own double-click detection sees press, release, press.
    const QPoint centre = form->BitBtn1->mapTo(form.get(), form->BitBtn1->rect().center());
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(Points(), 22);
    EXPECT_EQ(form->Label4->caption(), QString("0,5"));
    EXPECT_EQ(form->Label6->caption(), QString("1"));
}

TEST_F(WindowTest, FailedSolveShowsTheBoxAndChangesNothing) {
    Type("0,1");
    ClickSolve();
    const struct {
        const char* text;
        const char* shown;
    } rows[] = {
        {"", "'' is not a valid floating point value."},
        {"0.001", "'0.001' is not a valid floating point value."},
        {" 1 000", "' 1 000' is not a valid floating point value."},
        {"1e400", "Floating point overflow."},
        {"<b>1</b>", "'<b>1</b>' is not a valid floating point value."},
    };
    for (const auto& row : rows) {
        Type(QString::fromUtf8(row.text));
        const auto box = CatchBox([&] { ClickSolve(); });
        ASSERT_TRUE(box) << "no box for " << row.text;
        EXPECT_EQ(box->text, QString::fromUtf8(row.shown));
        EXPECT_EQ(box->title, app::ApplicationTitle(QCoreApplication::applicationFilePath()));
        EXPECT_EQ(box->icon, QMessageBox::Critical);
        EXPECT_EQ(box->modality, Qt::ApplicationModal);
        // Read once, from its label: a description would have it read a second time.
        EXPECT_TRUE(box->accessibleDescription.isEmpty());
        EXPECT_EQ(form->Label4->caption(), QString("0,5625"));
        EXPECT_EQ(form->Label6->caption(), QString("4"));
        EXPECT_EQ(Points(), 11);
    }
    Type("0,5");
    ClickSolve();
    EXPECT_EQ(form->Label4->caption(), QString("0,5"));
    EXPECT_EQ(Points(), 22);
}

// The box looks like a desktop's message box: a dialog's frame of a fixed size with nothing to
// minimise or maximise, a plain OK, and its text as large as the window's own.
TEST_F(WindowTest, TheBoxIsAPlainDialogInTheWindowsTextSize) {
    Type("abc");
    const auto box = CatchBox([&] { ClickSolve(); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(box->flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(box->flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(box->fixedSize);
    EXPECT_FALSE(box->okHasIcon);
    EXPECT_EQ(box->font, form->Label1->font());
}

// A window manager may minimise the box anyway; the window behind it takes no input while the box
// is up, so the box comes back at once and can still be answered.
TEST_F(WindowTest, TheBoxComesBackWhenMinimised) {
    Type("abc");
    int polls = 0;
    bool cameBack = false;
    const auto box = CatchBox([&] { ClickSolve(); },
                              [&](QMessageBox& shown) {
                                  if (polls++ == 0) {
                                      shown.showMinimized();
                                      return false;
                                  }
                                  cameBack = !shown.isMinimized() && shown.isVisible();
                                  return cameBack || polls > 200;  // a second at most
                              });
    ASSERT_TRUE(box);
    EXPECT_TRUE(cameBack);
}

TEST_F(WindowTest, FocusReturnsWhereItWasAfterTheBox) {
    Type("abc");
    ASSERT_TRUE(CatchBox([&] { QTest::keyClick(form->Edit1, Qt::Key_Return); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form->Edit1; }, 1000));

    form->BitBtn1->setFocus();
    ASSERT_TRUE(CatchBox([&] { ClickSolve(); }));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == form->BitBtn1; }, 1000));
}

// A pasted megabyte ends up in the message; the box shows it shortened and still comes up.
TEST_F(WindowTest, HugeTextGivesAShortenedBox) {
    Type(QString(1 << 20, QLatin1Char('7')) + QLatin1Char('x'));
    const auto box = CatchBox([&] { ClickSolve(); });
    ASSERT_TRUE(box);
    // Zero-width spaces let the run of digits wrap; without them the box shows the message's
    // first and last characters with " … " between.
    QString shown = box->text;
    const qsizetype breaks = shown.count(QChar(0x200B));
    EXPECT_GT(breaks, 0);
    shown.remove(QChar(0x200B));
    EXPECT_EQ(shown.size(), app::kMaxShownLength + 3);
    EXPECT_TRUE(shown.startsWith(QLatin1String("'7777")));
    EXPECT_TRUE(shown.contains(QStringLiteral("77 … 77")));
    EXPECT_TRUE(shown.endsWith(QLatin1String("77x' is not a valid floating point value.")));
}

TEST_F(WindowTest, LocaleChangeSwitchesTheDecimalMarkForTheNextSolve) {
    std::string separator = ",";
    numtext::SetSeparatorSource([&](numtext::MarkEvent) {
        return numtext::LocaleSeparators{separator, " "};
    });
    Type("0,5");
    ClickSolve();
    EXPECT_EQ(form->Label4->caption(), QString("0,5"));

    separator = ".";
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(form->Label4->caption(), QString("0,5"));  // what is shown stays
    Type("0.5");
    ClickSolve();
    EXPECT_EQ(form->Label4->caption(), QString("0.5"));
    Type("0,5");
    EXPECT_TRUE(CatchBox([&] { ClickSolve(); }));
    numtext::SetSeparatorSource(app::RegionalSeparators);
}

// The program's own source: on a settings change the user's locale is asked afresh.
// Linux names the user's locale in the environment; Windows keeps it in the regional settings,
// and its change reaches the program as WM_SETTINGCHANGE (WindowsSettingsRelay).
#ifndef Q_OS_WIN
TEST_F(WindowTest, LocaleChangeReadsTheUsersLocaleAgain) {
    // Put back as it was: an unset LC_ALL stays unset, since an empty one is still a variable that
    // the tests after this one and the programs they start would see.
    const bool wasSet = qEnvironmentVariableIsSet("LC_ALL");
    const QByteArray before = qgetenv("LC_ALL");
    const auto changeTo = [](const char* locale) {
        qputenv("LC_ALL", locale);
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    };
    changeTo("de_DE.UTF-8");
    EXPECT_EQ(numtext::DecimalMark, ',');
    changeTo("en_US.UTF-8");
    EXPECT_EQ(numtext::DecimalMark, '.');
    changeTo("xx_YY.UTF-8");  // no such language: the point
    EXPECT_EQ(numtext::DecimalMark, '.');
    changeTo("ru_RU.UTF-8");
    EXPECT_EQ(numtext::DecimalMark, ',');
    if (wasSet) {
        qputenv("LC_ALL", before);
    } else {
        qunsetenv("LC_ALL");
    }
}
#else
// The user changes the decimal separator in the regional settings; Windows then announces a
// settings change, or, after Explorer restarts, a new task bar. It sends the announcement to each
// top-level window, whose window procedure in Qt's windows platform hands it to the native event
// filters; on the offscreen platform, which has no such window, the test hands it over the same
// way.
TEST_F(WindowTest, SettingsChangeReadsTheRegionalSettingsAgain) {
    wchar_t before[8] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, before, 8), 0);
    const auto announce = [](UINT message) {
        MSG msg = {};
        msg.message = message;
        msg.lParam = reinterpret_cast<LPARAM>(L"intl");
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &msg,
                                                                &result);
    };
    const auto changeTo = [&](const wchar_t* separator, UINT announcement) {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
        announce(announcement);
        return numtext::DecimalMark;
    };
    const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    EXPECT_EQ(changeTo(L".", WM_SETTINGCHANGE), '.');
    EXPECT_EQ(changeTo(L",", WM_SETTINGCHANGE), ',');
    EXPECT_EQ(changeTo(L".", taskbarCreated), '.');
    EXPECT_EQ(changeTo(L",", WM_TIMECHANGE), '.');  // not a settings change
    EXPECT_EQ(changeTo(before, WM_SETTINGCHANGE), static_cast<char>(before[0]));
}
#endif

TEST_F(WindowTest, ClosingTheWindowEndsTheLoopWithExitCodeZero) {
    QTimer::singleShot(0, form.get(), &QWidget::close);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // a window that stays open
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
