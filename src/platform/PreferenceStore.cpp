/*
 * Reads and writes per-user values by their table row, on top of three storage calls that a
 * subclass supplies; QtPreferenceStore supplies them with QSettings. Reads check the stored type
 * and fall back to the row's missing value. Writes skip unchanged text, collect the changed names,
 * and commit either at once or, while a Batch is open, when the outermost Batch closes.
 */
#include "platform/PreferenceStore.h"

#include <QSettings>

namespace orvane {
namespace {

QString nameOf(Preference key)
{
    return QString::fromLatin1(preferenceRow(key).name);
}

} // namespace

QString PreferenceStore::stored(Preference key) const
{
    const QString name = nameOf(key);
    const StoredText value = readValue(name);
    if (value.state == StoredText::State::WrongType) {
        // Reported once per name until a write to that name replaces the value. The set is mutable
        // so that a const read can record it.
        if (!m_reportedWrongType.contains(name)) {
            m_reportedWrongType.insert(name);
            report(Error::failed(QStringLiteral("'%1' のﾃﾞｰﾀ型が不正です").arg(name)));
        }
        return {};
    }
    return value.text;
}

QString PreferenceStore::read(Preference key) const
{
    const PreferenceRow &row = preferenceRow(key);
    const QString text = stored(key);
    // For example, ClipMode holding "PNG" is outside its allowed BMP and WMF, so it reads as the
    // row's missing value, an empty text.
    if (text.isEmpty() || (!row.allowed.isEmpty() && !row.allowed.contains(text)))
        return row.whenMissing;
    return text;
}

bool PreferenceStore::isOn(Preference key) const
{
    const PreferenceRow &row = preferenceRow(key);
    Q_ASSERT(row.type != PreferenceType::Text);
    const QString text = read(key);
    // For a missing value, DefaultStart reads "1" and is on, while IconStart reads "0" and is off.
    // A FlagUnlessOff value holding "yes" is on.
    return row.type == PreferenceType::Flag ? text == QLatin1String("1") : text != QLatin1String("0");
}

void PreferenceStore::write(Preference key, const QString &text)
{
    const PreferenceRow &row = preferenceRow(key);
    Q_ASSERT(row.allowed.isEmpty() || row.allowed.contains(text));
    const QString name = QString::fromLatin1(row.name);
    const StoredText now = readValue(name);
    // The same text already stored as plain text is no change: nothing is written and no commit
    // happens.
    if (now.state == StoredText::State::Text && now.text == text)
        return;
    writeValue(name, text);
    // The wrong-typed value has now been replaced, so a later wrong type under this name is
    // reported again.
    m_reportedWrongType.remove(name);
    m_changed.append(name);
    if (m_openBatches == 0)
        commitChanges();
}

void PreferenceStore::setOn(Preference key, bool on)
{
    write(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

PreferenceStore::Batch::Batch(PreferenceStore &store) : m_store(store)
{
    ++m_store.m_openBatches;
}

PreferenceStore::Batch::~Batch()
{
    // Nested batches only move the count; only closing the outermost one commits.
    if (--m_store.m_openBatches == 0)
        m_store.commitChanges();
}

void PreferenceStore::setProblemReceiver(std::function<void(const Error &)> receiver)
{
    m_receiver = std::move(receiver);
}

void PreferenceStore::commitChanges()
{
    if (m_changed.isEmpty())
        return;
    // The first value of the change names it; the rest went with it.
    const QString first = m_changed.constFirst();
    // Cleared before committing, so a failed commit is reported once and its names are not carried
    // into the next commit.
    m_changed.clear();
    if (!commit())
        report(Error::failed(QStringLiteral("'%1' の設定に失敗しました").arg(first)));
}

void PreferenceStore::report(const Error &error) const
{
    if (m_receiver)
        m_receiver(error);
    else
        qWarning("%s", qPrintable(error.message));
}

QtPreferenceStore::QtPreferenceStore()
    : m_settings(std::make_unique<QSettings>(QStringLiteral("Quillmoor"), QStringLiteral("Orvane")))
{
}

QtPreferenceStore::QtPreferenceStore(const QString &iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

QtPreferenceStore::~QtPreferenceStore() = default;

PreferenceStore::StoredText QtPreferenceStore::readValue(const QString &name) const
{
    const QVariant value = m_settings->value(name);
    // An invalid variant means the name is absent, which gives the default Missing state with
    // empty text.
    if (!value.isValid())
        return {};
    // A hand-written "a, b" reads back as a list, "@ByteArray(…)" as bytes: no plain text.
    if (value.typeId() != QMetaType::QString)
        return {StoredText::State::WrongType, {}};
    return {StoredText::State::Text, value.toString()};
}

void QtPreferenceStore::writeValue(const QString &name, const QString &value)
{
    m_settings->setValue(name, value);
}

bool QtPreferenceStore::commit()
{
    // sync() merges the changes into the file as it is now and replaces it atomically; a
    // format error of the file it read is no failure of the write.
    m_settings->sync();
    return m_settings->status() != QSettings::AccessError;
}

} // namespace orvane
