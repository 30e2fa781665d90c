#include "platform/korvel/MSqlPolaczenie.h"

#include "platform/korvel/MException.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MSqlKursor.h"
#include "platform/korvel/MSqlTekst.h"

#include <QDateTime>
#include <QThread>

namespace MSqlPolaczenie_detail
{

constexpr int IlePolecenWPamieci = 20;
constexpr int NajdluzszyZapis = 400;

// Keeps the connection locked for as long as the caller reads the rows; the
// engine's cursor goes before the lock does.
class TKursorZBlokada : public TMSqlKursor
{
public:
    TKursorZBlokada(std::unique_lock<std::recursive_mutex> blokada, std::unique_ptr<TMSqlKursor> kursor)
        : FBlokada(std::move(blokada)), FKursor(std::move(kursor))
    {
    }
    int GetLiczbaKolumn() const override { return FKursor->GetLiczbaKolumn(); }
    QString GetNazwaKolumny(int k) const override { return FKursor->GetNazwaKolumny(k); }
    TMFieldType GetTypKolumny(int k) const override { return FKursor->GetTypKolumny(k); }
    bool Nastepny(QVariantList& wiersz) override { return FKursor->Nastepny(wiersz); }

private:
    std::unique_lock<std::recursive_mutex> FBlokada;
    std::unique_ptr<TMSqlKursor> FKursor;
};

} // namespace MSqlPolaczenie_detail

TMSqlPolaczenie::~TMSqlPolaczenie() = default;

QString TMSqlPolaczenie::Przygotuj(const QString& sql, const QVariantMap& parametry, QVariantList& wartosci)
{
    QHash<QString, QVariant> wgNazwy;
    for (auto it = parametry.cbegin(); it != parametry.cend(); ++it)
        wgNazwy.insert(it.key().toLower(), it.value());
    QHash<QString, int> numery;
    return TMSqlTekst::ZamienParametry(Przetlumacz(sql), [&](const QString& nazwa) {
        const QString klucz = nazwa.toLower();
        auto numer = numery.constFind(klucz);
        if (numer == numery.cend()) {
            auto wartosc = wgNazwy.constFind(klucz);
            if (wartosc == wgNazwy.cend())
                throw EMException(QStringLiteral("Brak wartości parametru :%1").arg(nazwa));
            wartosci.append(*wartosc);
            numer = numery.insert(klucz, wartosci.size());
        }
        return Znacznik(*numer);
    });
}

void TMSqlPolaczenie::Zapamietaj(const QString& sql)
{
    FOstatniePolecenia.append({QDateTime::currentMSecsSinceEpoch(), sql});
    while (FOstatniePolecenia.size() > MSqlPolaczenie_detail::IlePolecenWPamieci)
        FOstatniePolecenia.removeFirst();
}

std::unique_ptr<TMSqlKursor> TMSqlPolaczenie::Otworz(const QString& sql, const QVariantMap& parametry)
{
    std::unique_lock<std::recursive_mutex> blokada(FBlokada);
    Zapamietaj(sql);
    QVariantList wartosci;
    const QString tekst = Przygotuj(sql, parametry, wartosci);
    auto kursor = OtworzWSilniku(tekst, wartosci);
    return std::make_unique<MSqlPolaczenie_detail::TKursorZBlokada>(std::move(blokada), std::move(kursor));
}

qint64 TMSqlPolaczenie::Wykonaj(const QString& sql, const QVariantMap& parametry)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    const QStringList polecenia = TMSqlTekst::PodzielNaPolecenia(sql);
    qint64 zmienione = 0;
    for (const QString& polecenie : polecenia) {
        Zapamietaj(polecenie);
        QVariantList wartosci;
        const QString tekst = Przygotuj(polecenie, parametry, wartosci);
        zmienione += WykonajWSilniku(tekst, wartosci);
    }
    return zmienione;
}

void TMSqlPolaczenie::StartTransakcji()
{
    Wykonaj(QStringLiteral("BEGIN"));
}

void TMSqlPolaczenie::KoniecTransakcji()
{
    Wykonaj(QStringLiteral("COMMIT"));
}

void TMSqlPolaczenie::WycofTransakcji()
{
    Wykonaj(QStringLiteral("ROLLBACK"));
}

qint64 TMSqlPolaczenie::GetOstatnieId() const
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    return FOstatnieId.value(QThread::currentThreadId(), -1);
}

void TMSqlPolaczenie::UstawOstatnieId(qint64 id)
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    FOstatnieId.insert(QThread::currentThreadId(), id);
}

QStringList TMSqlPolaczenie::GetOstatniePolecenia() const
{
    std::lock_guard<std::recursive_mutex> blokada(FBlokada);
    QStringList zapisy;
    for (const TPolecenie& p : FOstatniePolecenia)
        zapisy.append(QDateTime::fromMSecsSinceEpoch(p.Czas).toString(QStringLiteral("HH:mm:ss.zzz")) +
                      QLatin1Char(' ') + p.Sql.simplified().left(MSqlPolaczenie_detail::NajdluzszyZapis));
    return zapisy;
}

QString TMSqlPolaczenie::TekstParametru(const QVariant& wartosc)
{
    if (wartosc.typeId() == QMetaType::QDateTime)
        return wartosc.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (wartosc.typeId() == QMetaType::Bool)
        return wartosc.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    QString tekst = TMField::NaTekst(wartosc);
    tekst.remove(QChar(0));
    return tekst;
}
