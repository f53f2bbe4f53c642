#pragma once

#include <QString>

#include <optional>

namespace orvane {

// What the comment dialog of a logged transfer ended with.
struct LogComment {
    enum class Choice { Ok, SkipLog, Cancel };
    Choice choice = Choice::Cancel;
    QString text;   // with Ok: the typed comment, possibly empty
};

// What OK in the comment dialog says about the typed comment: nothing when the dialog
// may close; otherwise the warning to show. A compulsory comment must not be empty, and
// every character must have a CP932 form, since the log is written in CP932.
std::optional<QString> logCommentProblem(const QString &comment, bool compulsory);

} // namespace orvane
