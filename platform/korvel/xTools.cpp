/*
 * Asks the operator questions through one message box and offers helpers that quote, cut, split,
 * compare and convert text. MsgBox works out the default answer first, then lets the installed
 * answerer or PokazOkno, run on the application's thread, replace it. The button list from
 * Przyciski serves both the box and DomyslnaOdpowiedz, so the two agree on the default. The
 * answerer is shared by the whole process and is read and swapped under MutexObslugi.
 */
#include "platform/korvel/xTools.h"

#include "platform/korvel/OczekiwanieNaOperatora.h"

#include <QApplication>
#include <QCollator>
#include <QMessageBox>
#include <QPushButton>
#include <QStringDecoder>
#include <QThread>
#include <mutex>

namespace xTools_detail
{
struct Przycisk {
    const char* tekst;
    int odpowiedz;
    QMessageBox::ButtonRole rola;
};

// Buttons of each Windows button set (low four bits of the flags), in order.
std::vector<Przycisk> Przyciski(int flags)
{
    switch (flags & 0xF) {
    case TxTools::mbOKCancel:
        return {{"OK", TxTools::idOK, QMessageBox::AcceptRole},
                {"Anuluj", TxTools::idCancel, QMessageBox::RejectRole}};
    case TxTools::mbAbortRetryIgnore:
        return {{"Przerwij", TxTools::idAbort, QMessageBox::RejectRole},
                {"Ponów", TxTools::idRetry, QMessageBox::AcceptRole},
                {"Ignoruj", TxTools::idIgnore, QMessageBox::AcceptRole}};
    case TxTools::mbYesNoCancel:
        return {{"Tak", TxTools::idYes, QMessageBox::YesRole},
                {"Nie", TxTools::idNo, QMessageBox::NoRole},
                {"Anuluj", TxTools::idCancel, QMessageBox::RejectRole}};
    case TxTools::mbYesNo:
        return {{"Tak", TxTools::idYes, QMessageBox::YesRole}, {"Nie", TxTools::idNo, QMessageBox::NoRole}};
    case TxTools::mbRetryCancel:
        return {{"Ponów", TxTools::idRetry, QMessageBox::AcceptRole},
                {"Anuluj", TxTools::idCancel, QMessageBox::RejectRole}};
    // mbOK and any set not listed above get a single button, so the list is never empty and index
    // 0 is valid for every caller.
    default:
        return {{"OK", TxTools::idOK, QMessageBox::AcceptRole}};
    }
}

// Bits 8 to 11 of the flags hold the default button's index: 292 is 0x124, which gives index 1,
// "Nie" in the mbYesNo set. An index past the end of the set falls back to the first button.
int IndeksDomyslnego(int flags, size_t count)
{
    size_t i = size_t((flags >> 8) & 0xF);
    return int(i < count ? i : 0);
}

QMessageBox::Icon Ikona(int flags)
{
    switch (flags & 0xF0) {
    case TxTools::mbIconStop:
        return QMessageBox::Critical;
    case TxTools::mbIconQuestion:
        return QMessageBox::Question;
    case TxTools::mbIconWarning:
        return QMessageBox::Warning;
    case TxTools::mbIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

int PokazOkno(const QString& text, const QString& caption, int flags)
{
    const auto przyciski = Przyciski(flags);
    QMessageBox box(Ikona(flags), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    std::vector<QAbstractButton*> buttons;
    // Escape gives the last Cancel or No of the set, or its only button: in mbYesNoCancel the
    // later "Anuluj" replaces "Nie". For mbAbortRetryIgnore this stays -1, and Qt itself takes the
    // one button with RejectRole, "Przerwij".
    int escape = -1;
    for (size_t i = 0; i < przyciski.size(); ++i) {
        buttons.push_back(box.addButton(QString::fromUtf8(przyciski[i].tekst), przyciski[i].rola));
        if (przyciski[i].odpowiedz == TxTools::idCancel || przyciski[i].odpowiedz == TxTools::idNo ||
            przyciski.size() == 1)
            escape = int(i);
    }
    box.setDefaultButton(
        qobject_cast<QPushButton*>(buttons[size_t(IndeksDomyslnego(flags, buttons.size()))]));
    if (escape >= 0)
        box.setEscapeButton(buttons[size_t(escape)]);
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return przyciski[i].odpowiedz;
    // Reached when the box ended without a click on one of its buttons, for example when code
    // closed it.
    return TxTools::DomyslnaOdpowiedz(flags);
}

std::mutex& MutexObslugi()
{
    static std::mutex m;
    return m;
}

// The reference leads to the shared object itself, so callers hold MutexObslugi for as long as
// they use it.
TxTools::TObslugaMsgBox& Obsluga()
{
    static TxTools::TObslugaMsgBox obsluga;
    return obsluga;
}
} // namespace xTools_detail

int TxTools::DomyslnaOdpowiedz(int flags)
{
    const auto przyciski = xTools_detail::Przyciski(flags);
    return przyciski[size_t(xTools_detail::IndeksDomyslnego(flags, przyciski.size()))].odpowiedz;
}

TxTools::TObslugaMsgBox TxTools::UstawObslugeMsgBox(TObslugaMsgBox answerer)
{
    std::lock_guard lock(xTools_detail::MutexObslugi());
    // After the swap the parameter holds the previous answerer, which is what the caller gets
    // back.
    std::swap(xTools_detail::Obsluga(), answerer);
    return answerer;
}

int TxTools::MsgBox(const QString& text, const QString& caption, int flags)
{
    TObslugaMsgBox obsluga;
    {
        // Only the copying is done under the lock. The mutex is not recursive, so an answerer that
        // itself called MsgBox or UstawObslugeMsgBox would deadlock if it ran with the lock held.
        std::lock_guard lock(xTools_detail::MutexObslugi());
        obsluga = xTools_detail::Obsluga();
    }
    int answer = DomyslnaOdpowiedz(flags);
    // A worker that asks sets its transaction aside while the box waits (TOczekiwanieNaOperatora).
    TOczekiwanieNaOperatora::Czekaj([&] {
        if (obsluga) {
            answer = obsluga(text, caption, flags);
            return;
        }
        // The cast also gives null for a plain QCoreApplication, which cannot show widgets; the
        // default answer then stands.
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (!app)
            return;
        // Widgets belong to the application's thread. There the box is called directly, since a
        // blocking queued call to the same thread would deadlock. From a worker the call must
        // block, because the lambda writes to answer and reads the arguments by reference.
        if (QThread::currentThread() == app->thread())
            answer = xTools_detail::PokazOkno(text, caption, flags);
        else
            QMetaObject::invokeMethod(
                app, [&] { answer = xTools_detail::PokazOkno(text, caption, flags); },
                Qt::BlockingQueuedConnection);
    });
    return answer;
}

QString TxTools::ToDBField(const QString& text, int maxLength)
{
    QString t = text;
    t.remove(QChar(0));
    if (maxLength >= 0 && t.size() > maxLength) {
        t.truncate(maxLength);
        // Never leave half of a surrogate pair at the end.
        if (!t.isEmpty() && t.back().isHighSurrogate())
            t.chop(1);
    }
    // Doubling comes after the cut, so maxLength counts the value's own UTF-16 units and cannot
    // part a doubled apostrophe: a'b with maxLength 2 becomes 'a'''.
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

void TxTools::ParseLineFields(QStringList& out, QChar separator) const
{
    out = ParseLineFields(FText, separator);
}

QStringList TxTools::ParseLineFields(const QString& text, QChar separator)
{
    // Without this check split would return one empty field for an empty text.
    if (text.isEmpty())
        return {};
    return text.split(separator, Qt::KeepEmptyParts);
}

QStringView TxTools::TrimView(QStringView text)
{
    qsizetype od = 0;
    qsizetype do_ = text.size();
    while (od < do_ && text[od].unicode() <= 32)
        ++od;
    // The bound at od matters for a text of blanks only: od has reached the end by then, and the
    // result is an empty view, not a negative length. The view points into the caller's characters
    // and must not outlive them.
    while (do_ > od && text[do_ - 1].unicode() <= 32)
        --do_;
    return text.sliced(od, do_ - od);
}

QString TxTools::TekstZUtf8(QByteArrayView bajty)
{
    if (!bajty.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bajty);
    QStringDecoder dekoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return dekoder(bajty);
}

QString TxTools::Trim(QStringView text)
{
    return TrimView(text).toString();
}

QString TxTools::Cytat(QStringView wartosc, QChar otwarcie, QChar zamkniecie)
{
    QString wynik;
    const auto cudzyslow = [&wynik](QChar znak) {
        if (!znak.isNull())
            wynik += znak;
    };
    // Characters, not UTF-16 halves: one beyond the 16-bit plane is one, and a cut never parts its halves.
    qsizetype znakow = wartosc.size();
    qsizetype poczatek = wartosc.size();
    // The character count never exceeds the UTF-16 size, so a shorter value needs no counting. A
    // longer one may still be quoted whole: 200 surrogate pairs are 400 units but 200 characters.
    if (wartosc.size() > NajdluzszyCytat) {
        znakow = 0;
        for (qsizetype i = 0; i < wartosc.size(); ++i) {
            if (wartosc[i].isLowSurrogate() && i > 0 && wartosc[i - 1].isHighSurrogate())
                continue;
            // The 101st character's position ends the excerpt, so a value of 300 characters shows
            // its first 100, an ellipsis and the length 300.
            if (++znakow == 101)
                poczatek = i;
        }
    }
    cudzyslow(otwarcie);
    if (znakow <= NajdluzszyCytat) {
        wynik += wartosc;
        cudzyslow(zamkniecie);
        return wynik;
    }
    wynik += wartosc.left(poczatek);
    wynik += u'\u2026';
    cudzyslow(zamkniecie);
    wynik += QStringLiteral(" (początek wartości o długości %1 znaków)").arg(znakow);
    return wynik;
}

bool TxTools::ContainsStr(const QString& text, const QString& part, bool ignoreCase)
{
    return text.contains(part, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

bool TxTools::ContainsChar(const QString& text, QChar ch)
{
    return text.contains(ch);
}

int TxTools::Compare(const QString& a, const QString& b, bool ignoreCase)
{
    return QString::compare(a, b, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

int TxTools::CompareLocale(const QString& a, const QString& b)
{
    // A collator is not safe to share between threads; lists sort in workers too.
    thread_local const QCollator porownanie = [] {
        QCollator c;
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return porownanie.compare(a, b);
}

int TxTools::NCompare(const QString& a, const QString& b, int n, bool ignoreCase)
{
    // Nothing is compared for such n, so the texts count as equal; left() with a negative length
    // would return the whole text.
    if (n <= 0)
        return 0;
    return Compare(a.left(n), b.left(n), ignoreCase);
}

QString TxTools::DelAnyOtherChar(const QString& text, const QString& allowed)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (allowed.contains(c))
            out += c;
    return out;
}

QString TxTools::AnyChar2Char(const QString& text, const QString& chars, QChar to)
{
    QString out = text;
    for (QChar& c : out)
        if (chars.contains(c))
            c = to;
    return out;
}

QString TxTools::NoPl(const QString& text)
{
    // The two strings are parallel: a letter found at position i of pl becomes the one at position
    // i of ascii, so both must keep the same length and order. "ż" is at 8, where ascii has "z".
    static const QString pl = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    static const QString ascii = QStringLiteral("acelnoszzACELNOSZZ");
    QString out = text;
    for (QChar& c : out) {
        qsizetype i = pl.indexOf(c);
        if (i >= 0)
            c = ascii[i];
    }
    return out;
}

QString TxTools::PadLeft(const QString& text, int length, QChar ch)
{
    return text.rightJustified(length, ch);
}

QString TxTools::SelectWord(const QString& text, int index, QChar separator)
{
    const QStringList words = text.split(separator, Qt::SkipEmptyParts);
    return index >= 0 && index < words.size() ? words[index] : QString();
}

std::optional<QString> TxTools::SelectWordEx(const QString& text, int index, const QString& separators)
{
    if (text.isEmpty() || index < 0)
        return std::nullopt;
    int field = 0;
    qsizetype start = 0;
    // The loop runs one step past the last character, so the end of the text closes the last field
    // as a separator would. For "a;;b" split at ";" index 1 gives an empty field, index 2 gives
    // "b" and index 3 gives nullopt.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separators.contains(text[i]))
            continue;
        if (field == index)
            return text.mid(start, i - start);
        ++field;
        start = i + 1;
    }
    return std::nullopt;
}

QString TxTools::FromHexN(qint64 value, int digits)
{
    // The unsigned cast writes a negative value in two's complement, so -1 gives sixteen F digits
    // whatever digits says. Padding only widens: 255 with 4 digits is "00FF", with 1 digit still
    // "FF".
    return QString::number(quint64(value), 16).toUpper().rightJustified(digits, QLatin1Char('0'));
}

std::optional<qint64> TxTools::ToHexN(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Checked by hand because toLongLong in base 16 would also accept a sign, surrounding blanks
    // and a 0x prefix.
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return std::nullopt;
    }
    bool ok = false;
    qint64 v = text.toLongLong(&ok, 16);
    // ok is false for a value above 7FFFFFFFFFFFFFFF, which does not fit qint64.
    return ok ? std::optional<qint64>(v) : std::nullopt;
}
