#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>
#include <string>

namespace orvane::test {

// The child of parent with the object name: a control as the user sees it. A missing
// one ends the test with a failure naming it.
template <class T>
T *child(const QObject &parent, const char *name)
{
    T *found = parent.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(std::string("no control named ") + name);
    return found;
}

} // namespace orvane::test
