#pragma once

#include "document/SettingsFile.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/UniformRandom.h"
#include "shell/TOrvaneMain.h"
#include "support/RecordingClipboard.h"
#include "support/ScriptedUserInteraction.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace orvane::test {

// A per-file password prompt that is never expected to be asked.
class UnexpectedPasswordPrompt : public FilePasswordPrompt {
public:
    bool ask(const QString &path, const QString &) override
    {
        ADD_FAILURE() << "password prompt for " << path.toStdString();
        return false;
    }
};

// A main window on the offscreen platform with every service scripted: the program folder
// and the per-user store live in a temporary folder, today is fixed.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;
    void closeWindow();

    // Creates the window (which runs the start-up) with the command line after the program
    // name, and shows it.
    TOrvaneMain &start(const QStringList &arguments = {});
    // The scripted services the window gets, with a small work factor for new passwords.
    MainWindowServices services();
    // The next run: the window goes without questions, a new store reads the per-user file
    // as the window left it, and the window starts again.
    TOrvaneMain &restart(const QStringList &arguments = {});
    // The per-user file as a run finds it, written before the run's store reads it.
    void writeStoreFile(const QByteArray &ini);

    // A settings file in the program folder, written by the program's own writer from a
    // document whose name stamp reads nameText and whose active tab is the name stamp.
    QString writeSettingsFile(const QString &fileName, const QString &nameText);

    // The window's control of that name; a missing one ends the test with a failure.
    template <class T>
    T *child(const char *name) const
    {
        T *found = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            throw std::runtime_error(std::string("the window has no ") + typeid(T).name() + " named " + name);
        return found;
    }
    QAction *action(const char *name) const { return child<QAction>(name); }
    QString statusPanel(int index) const;
    // A double click on the status bar at x.
    void doubleClickStatusBar(int x);

    QTemporaryDir m_dir;
    QString m_programDir;
    ScriptedUserInteraction m_ui;
    QString m_storePath;
    std::unique_ptr<QtPreferenceStore> m_preferences;
    FixedClock m_clock{QDateTime(QDate(2024, 4, 4), QTime(9, 30))};
    UniformRandom m_random{1};
    UnexpectedPasswordPrompt m_passwordPrompt;
    RecordingClipboard m_clipboard;
    std::unique_ptr<TOrvaneMain> m_window;
};

} // namespace orvane::test
