#pragma once

#include "documents/DmQORPozycjeDok.h"
#include "exchange/QORImportParagonu.h"
#include "exchange/QORParagonKasowy.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/xTools.h"
#include "tests/documents/PozycjeTest.h"

#include <deque>

// One line of a receipt made for a test: goods, signed quantity, unit price, rate and goods kind.
struct TLiniaParagonu {
    int TowId;
    const char* Ilosc;
    const char* Cena;
    int Stawka = 0;
    int TypTowaru = 0;
};

// Receipt imports on both engines: receipts stored as documents of type 21, message boxes recorded and
// answered from a queue (Yes, or OK, when it runs dry).
class ImportParagonuTest : public PozycjeTest
{
protected:
    struct TKomunikat {
        QString Tekst;
        QString Tytul;
        int Flagi;
    };

    void SetUp() override
    {
        PozycjeTest::SetUp();
        if (IsSkipped())
            return;
        FPoprzednia =
            TxTools::UstawObslugeMsgBox([this](const QString& tekst, const QString& tytul, int flagi) {
                Komunikaty.push_back({tekst, tytul, flagi});
                if (!Odpowiedzi.empty()) {
                    const int o = Odpowiedzi.front();
                    Odpowiedzi.pop_front();
                    return o;
                }
                return (flagi & 0xF) == 1 ? int(TxTools::idOK) : int(TxTools::idYes);
            });
    }
    void TearDown() override
    {
        if (!IsSkipped())
            TxTools::UstawObslugeMsgBox(FPoprzednia);
        UstawCzytnikParagonuKasowego({});
        PozycjeTest::TearDown();
    }

    void Parametr(int numer, int wartosc) { Wykazy()->ParametrWgNumeru(numer)->SetAsInteger(wartosc); }

    int Paragon(TDateTime data, std::initializer_list<TLiniaParagonu> linie,
                const QString& nr = QStringLiteral("PAR 1"),
                std::function<void(TDmQORDokument&)> dodatkowo = {})
    {
        auto d = Dokument(21);
        d->UstawDate(data);
        d->UstawNrDok(nr);
        TDmQORPozycjeDok& p = *d->PodajPozycje();
        Currency razem;
        for (const TLiniaParagonu& l : linie) {
            p.DodajPozycje(l.TowId);
            p.UstawTypPoz(1);
            p.UstawStawke(l.Stawka);
            p.UstawTypTowaru(l.TypTowaru);
            const Currency ilosc = K(l.Ilosc);
            if (ilosc < Currency())
                p.UstawIlosciICene(K(l.Cena), Currency(), -ilosc);
            else
                p.UstawIlosciICene(K(l.Cena), ilosc, Currency());
            razem += ilosc * K(l.Cena);
        }
        // The fiscal printer gives the total; lines of rate 0 make it the sum of their values.
        d->UstawRazem(razem);
        if (dodatkowo)
            dodatkowo(*d);
        return d->Zapisz();
    }
    // A target of the type, issued and sold on the day.
    TDmQORWDBase::TModul<TDmQORDokument> Cel(int typ, TDateTime data = TDateTime::EncodeDate(2024, 3, 31))
    {
        auto d = Dokument(typ);
        d->UstawDate(data);
        d->UstawDateDod(data);
        return d;
    }
    QString NrDok(int dokId)
    {
        return Tekst(QStringLiteral("select NrDok from Dok where DokId = :D"),
                     {{QStringLiteral("D"), dokId}});
    }
    std::vector<QString> Tytuly() const
    {
        std::vector<QString> t;
        for (const TKomunikat& k : Komunikaty)
            t.push_back(k.Tytul);
        return t;
    }
    static TDateTime D(int r, int m, int d) { return TDateTime::EncodeDate(r, m, d); }

    std::vector<TKomunikat> Komunikaty;
    std::deque<int> Odpowiedzi;

private:
    TxTools::TObslugaMsgBox FPoprzednia;
};
