#pragma once

#include "platform/UserInteraction.h"

#include <QStringList>

namespace orvane {

// The user-interaction service of runs without a window (the headless export): it keeps
// the texts that would have been shown, answers every question No, and cancels every
// dialog.
class HeadlessUserInteraction final : public UserInteraction {
public:
    // The texts shown so far, each on one line.
    const QStringList &messages() const { return m_messages; }

    void beep() override {}
    void information(const QString &text) override { keep(text); }
    bool askYesNo(const QString &text) override;
    void warning(const QString &text) override { keep(text); }
    MessageAnswer plainBox(const QString &title, const QString &text, MessageButtons buttons) override;
    void applicationError(const QString &text) override { keep(text); }
    std::optional<QColor> chooseColour(const QColor &) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice &) override { return std::nullopt; }
    QString chooseOpenFile(const FileDialogOptions &) override { return {}; }
    std::optional<SaveChoice> chooseSaveTarget(const FileDialogOptions &) override { return std::nullopt; }

private:
    void keep(const QString &text);

    QStringList m_messages;
};

} // namespace orvane
