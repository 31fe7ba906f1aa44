#pragma once

#include <QApplication>
#include <QString>
#include <functional>
#include <string>

// The application object: the program's title and icon, the relay of locale changes to the
// decimal mark, and the display of errors that escape an event handler of the program.
class TApplication : public QApplication {
    Q_OBJECT

public:
    // Reads the decimal mark from Qt's system locale, derives the title, loads the icon.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    const QString& Title() const { return title_; }

    // Runs a handler of the program. An error that escapes it ends the handler there and is shown
    // in the error box; it never unwinds through Qt's frames, and the message loop goes on.
    void Dispatch(const std::function<void()>& handler);

    // The error box: the message with ErrorText's full stop, in the window's text size, the title
    // as caption, a stop icon and one plain OK button, in a dialog's frame that is not minimised;
    // modal for the whole application, focus back where it was afterwards.
    void ShowException(const std::string& message);

    // The most characters of a message the box shows; a longer one (a pasted megabyte, say) is
    // shortened in its middle, for display only: the error keeps its whole message.
    static constexpr int kMaxShownLength = 300;

protected:
    bool event(QEvent* event) override;

private:
    QString title_;
};

// The one application object of the process, from its construction to its destruction.
extern TApplication* Application;
