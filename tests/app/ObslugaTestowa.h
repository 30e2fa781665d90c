#pragma once

#include "app/engine/ObslugaPracy.h"

#include <QFile>
#include <QMutex>
#include <QStringList>
#include <functional>
#include <vector>

// Stands where the main window stands: records what a run shows and logs,
// answers its questions and its file dialogs.
class TObslugaTestowa : public TObslugaPracy
{
public:
    struct TKomunikat {
        int Nr;
        QString Tekst;
        int Wartosc;
        int Stan;
    };

    std::vector<TKomunikat> Komunikaty;
    QStringList Pytania;
    QStringList Pliki;
    std::function<int(const QString& tekst, const QString& tytul, int flagi)> Odpowiedz;
    std::function<void(const TKomunikat&)> PoKomunikacie;
    // Runs on the run's thread after each log line, as the run goes on past it.
    std::function<void(const QString&)> PoDzienniku;
    // Stands for a record's edit window, which then returns what it gives (false: the window cancelled);
    // unset, the run has no edit window.
    std::function<bool(TDmQORElement&)> Edycja;
    int LiczbaEdycji = 0;

    int Pytanie(const QString& tekst, const QString& tytul, int flagi) override
    {
        Pytania << tytul + QStringLiteral(": ") + tekst;
        return Odpowiedz ? Odpowiedz(tekst, tytul, flagi) : 1;
    }
    void Komunikat(int nr, const QString& tekst, int wartosc, int stan) override
    {
        Komunikaty.push_back({nr, tekst, wartosc, stan});
        if (PoKomunikacie)
            PoKomunikacie(Komunikaty.back());
    }
    void Dziennik(const QString& tekst) override
    {
        {
            QMutexLocker blokada(&FBlokada);
            FLinie << tekst;
        }
        if (PoDzienniku)
            PoDzienniku(tekst);
    }
    bool Edytuj(TDmQORElement& element) override
    {
        ++LiczbaEdycji;
        return Edycja ? Edycja(element) : false;
    }
    // A test that stands for the edit window has one; without it the run has none.
    bool MaOknoEdycji(const TDmQORElement&) const override { return bool(Edycja); }
    QString WybierzPlik(bool, const QString&, const QString&, const QString&) override
    {
        return Pliki.isEmpty() ? QString() : Pliki.takeFirst();
    }
    QStringList Linie() const
    {
        QMutexLocker blokada(&FBlokada);
        return FLinie;
    }

private:
    mutable QMutex FBlokada;
    QStringList FLinie;
};

inline void ZapiszBajty(const QString& sciezka, const QByteArray& bajty)
{
    QFile plik(sciezka);
    if (plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
        plik.write(bajty);
}

inline QByteArray CzytajBajty(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}
