#include "platform/PreferenceStore.h"

#include <QSettings>
#include <memory>

namespace orvane {
namespace {

std::unique_ptr<QSettings> openStore(const QString &iniPath)
{
    if (!iniPath.isEmpty())
        return std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Quillmoor"), QStringLiteral("Orvane"));
}

} // namespace

QString QtPreferenceStore::read(const QString &name) const
{
    const QVariant value = openStore(m_iniPath)->value(name);
    return value.isValid() ? value.toString() : QString();
}

void QtPreferenceStore::write(const QString &name, const QString &value)
{
    auto store = openStore(m_iniPath);
    store->setValue(name, value);
    store->sync();
}

} // namespace orvane
