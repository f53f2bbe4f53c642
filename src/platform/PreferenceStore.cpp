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

QString nameOf(Preference key)
{
    return QString::fromLatin1(preferenceRow(key).name);
}

} // namespace

QString PreferenceStore::stored(Preference key) const
{
    return readValue(nameOf(key));
}

QString PreferenceStore::read(Preference key) const
{
    const PreferenceRow &row = preferenceRow(key);
    const QString text = readValue(QString::fromLatin1(row.name));
    if (text.isEmpty() || (!row.allowed.isEmpty() && !row.allowed.contains(text)))
        return row.whenMissing;
    return text;
}

bool PreferenceStore::isOn(Preference key) const
{
    const PreferenceRow &row = preferenceRow(key);
    Q_ASSERT(row.type != PreferenceType::Text);
    const QString text = read(key);
    return row.type == PreferenceType::Flag ? text == QLatin1String("1") : text != QLatin1String("0");
}

void PreferenceStore::write(Preference key, const QString &text)
{
    const PreferenceRow &row = preferenceRow(key);
    Q_ASSERT(row.allowed.isEmpty() || row.allowed.contains(text));
    writeValue(QString::fromLatin1(row.name), text);
}

void PreferenceStore::setOn(Preference key, bool on)
{
    write(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

QString QtPreferenceStore::readValue(const QString &name) const
{
    const QVariant value = openStore(m_iniPath)->value(name);
    return value.isValid() ? value.toString() : QString();
}

void QtPreferenceStore::writeValue(const QString &name, const QString &value)
{
    auto store = openStore(m_iniPath);
    store->setValue(name, value);
    store->sync();
}

} // namespace orvane
