#include "platform/qordb/RezerwyTowaru.h"

#include "platform/korvel/MField.h"
#include "platform/korvel/xfTools.h"

#include <QStringTokenizer>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace RezerwyTowaru_detail
{

std::optional<Currency> Liczba(QStringView tekst)
{
    const std::optional<double> v = TxfTools::TryFromString(tekst);
    if (!v)
        return std::nullopt;
    try {
        return Currency::FromDouble(*v);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Hands each ";"-separated part of the text, trimmed, with its number to `czytaj` until it returns false.
// The goods record reads these texts whenever the stored one changes, so nothing is copied on the way.
template <typename F> void Czesci(const QString& tekst, F czytaj)
{
    int numer = 0;
    for (const QStringView czesc : QStringTokenizer(QStringView(tekst).trimmed(), u';'))
        if (!czytaj(numer++, czesc.trimmed()))
            return;
}

// The amount's own digits with the zeros after the first decimal cut ("0.0", "12.5", "3.1416"), added to the
// packed text: every goods record sets these values, and a new one several times over.
void Dopisz(QString& tekst, Currency v)
{
    Currency::TCyfry bufor;
    const QStringView cyfry = v.Cyfry(bufor, Currency::Miejsca);
    qsizetype koniec = cyfry.size();
    while (koniec > cyfry.size() - (Currency::Miejsca - 1) && cyfry[koniec - 1] == u'0')
        --koniec;
    tekst += cyfry.left(koniec);
}

// The goods record packs and unpacks these texts at every setter and after every change of the stored text,
// and an import's records nearly all go through the same few: each conversion keeps its last answers.
template <typename Wejscie, typename Wynik> class TOstatnie
{
public:
    template <typename F> static Wynik Zapamietany(const Wejscie& wejscie, F licz)
    {
        for (const auto& o : ostatnie)
            if (o && o->first == wejscie)
                return o->second;
        return Zapamietaj(wejscie, licz(wejscie));
    }
    // The answer for an input whose answer is known without the conversion, unless one is kept already.
    static void Podaj(const Wejscie& wejscie, Wynik wynik)
    {
        for (const auto& o : ostatnie)
            if (o && o->first == wejscie)
                return;
        Zapamietaj(wejscie, std::move(wynik));
    }

private:
    static const Wynik& Zapamietaj(const Wejscie& wejscie, Wynik wynik)
    {
        auto& nowy = ostatnie[nastepny];
        nastepny = (nastepny + 1) % Ile;
        nowy.emplace(wejscie, std::move(wynik));
        return nowy->second;
    }

    static constexpr std::size_t Ile = 4;
    static thread_local inline std::array<std::optional<std::pair<Wejscie, Wynik>>, Ile> ostatnie;
    static thread_local inline std::size_t nastepny = 0;
};

template <typename Wejscie, typename Wynik, typename F> Wynik Zapamietany(const Wejscie& wejscie, F licz)
{
    return TOstatnie<Wejscie, Wynik>::Zapamietany(wejscie, licz);
}

// Whether the text packed from the values unpacks to them again, their code trimmed: a storage kind the
// reader keeps (0 to 2), an amount neither negative nor past the digits a double holds exactly, a code
// without the separator.
bool WracaTakSamo(const TRezerwa1& r)
{
    return r.Skladowanie >= 0 && r.Skladowanie <= 2 && r.IleNaPalecie >= Currency() &&
           r.IleNaPalecie <= Currency::FromInt(1000000000) && !r.KodNaZamowieniach.contains(u';');
}

TRezerwa1 CzytajRezerwe1(const QString& tekst)
{
    TRezerwa1 r;
    Czesci(tekst, [&r](int numer, QStringView czesc) {
        if (numer == 0) {
            bool ok = false;
            const int rodzaj = czesc.toInt(&ok);
            r.Skladowanie = ok ? std::clamp(rodzaj, 0, 2) : 0;
        } else if (numer == 1) {
            r.IleNaPalecie = std::max(Liczba(czesc).value_or(Currency::FromInt(1)), Currency());
        } else {
            r.KodNaZamowieniach = czesc.toString();
        }
        return numer < 2;
    });
    return r;
}

QString PiszRezerwe1(const TRezerwa1& r)
{
    // Into one buffer sized at once: a new goods record packs this text at each of its three setters.
    const QStringView kod = QStringView(r.KodNaZamowieniach).trimmed();
    QString tekst;
    tekst.reserve(40 + kod.size());
    if (r.Skladowanie >= 0 && r.Skladowanie <= 9)
        tekst += QChar(u'0' + r.Skladowanie);
    else
        tekst += QString::number(r.Skladowanie);
    tekst += u';';
    Dopisz(tekst, r.IleNaPalecie);
    tekst += u';';
    tekst += kod;
    return tekst;
}

TRezerwa2 CzytajRezerwe2(const QString& tekst)
{
    TRezerwa2 r{};
    Czesci(tekst, [&r](int numer, QStringView czesc) {
        r[numer] = Liczba(czesc).value_or(Currency());
        return numer < 3;
    });
    return r;
}

QString PiszRezerwe2(const TRezerwa2& r)
{
    QString tekst;
    tekst.reserve(48);
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (i > 0)
            tekst += u';';
        Dopisz(tekst, r[i]);
    }
    return tekst;
}

} // namespace RezerwyTowaru_detail

using namespace RezerwyTowaru_detail;

TRezerwa1 RozbierzRezerwe1(const QString& tekst)
{
    return Zapamietany<QString, TRezerwa1>(tekst, CzytajRezerwe1);
}

QString ZlozRezerwe1(const TRezerwa1& r)
{
    const QString tekst = Zapamietany<TRezerwa1, QString>(r, PiszRezerwe1);
    // A goods record unpacks the text it has just packed at its next getter: the values are its answer.
    if (WracaTakSamo(r)) {
        TRezerwa1 rozpakowane = r;
        rozpakowane.KodNaZamowieniach = r.KodNaZamowieniach.trimmed();
        TOstatnie<QString, TRezerwa1>::Podaj(tekst, std::move(rozpakowane));
    }
    return tekst;
}

TRezerwa2 RozbierzRezerwe2(const QString& tekst)
{
    return Zapamietany<QString, TRezerwa2>(tekst, CzytajRezerwe2);
}

QString ZlozRezerwe2(const TRezerwa2& r)
{
    return Zapamietany<TRezerwa2, QString>(r, PiszRezerwe2);
}

TRezerwa1 OdczytajRezerwe1(const TMField& pole, bool poprzednia)
{
    return RozbierzRezerwe1(poprzednia ? pole.GetPreviousString() : pole.GetAsString());
}

void ZapiszRezerwe1(TMField& pole, const TRezerwa1& r)
{
    pole.SetAsString(ZlozRezerwe1(r));
}

TRezerwa2 OdczytajRezerwe2(const TMField& pole, bool poprzednia)
{
    return RozbierzRezerwe2(poprzednia ? pole.GetPreviousString() : pole.GetAsString());
}

void ZapiszRezerwe2(TMField& pole, const TRezerwa2& r)
{
    pole.SetAsString(ZlozRezerwe2(r));
}
