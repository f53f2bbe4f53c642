/*
 * Declares the Qt widget implementation of the UserInteraction message boxes and dialogs, all
 * given one parent widget that can be set at construction or replaced later through setParent.
 */
#pragma once

#include "platform/UserInteraction.h"

#include <QPointer>
#include <QWidget>

namespace orvane {

// Message boxes and common dialogs with Qt widgets, parented to the main window.
class QtUserInteraction final : public UserInteraction {
public:
    explicit QtUserInteraction(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void beep() override;
    void information(const QString &text) override;
    bool askYesNo(const QString &text) override;
    void warning(const QString &text) override;
    MessageAnswer plainBox(const QString &title, const QString &text, MessageButtons buttons) override;
    void applicationError(const QString &text) override;
    std::optional<QColor> chooseColour(const QColor &initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override;
    QString chooseOpenFile(const FileDialogOptions &request) override;
    std::optional<SaveChoice> chooseSaveTarget(const FileDialogOptions &request) override;

private:
    // Because this is a QPointer, it becomes null when the parent widget is destroyed, so a
    // deleted main window leaves no dangling parent.
    QPointer<QWidget> m_parent;
};

} // namespace orvane
