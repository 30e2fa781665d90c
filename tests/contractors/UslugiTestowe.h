/*
 * Gives tests one object that answers for all the services a contractor save calls, so that a test
 * can see which of them ran, in what order, and make one of them fail. `Zainstaluj` puts the same
 * object into eight slots of the current `TUslugiKontrahenta` and keeps two of the earlier
 * services for forwarding. The logging methods go through `Loguj`, which fills `Wywolania` and
 * compares with `Rzuc`; the lookups give fixed answers without logging.
 */
#pragma once

#include "contractors/UslugiKontrahenta.h"
#include "platform/korvel/MacSetOfIntegers.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

// Services that log each call of the save by name, and throw at the one named in `Rzuc`. Person events and
// forgetting go on to the services installed before.
class TUslugiTestowe : public TListyIDialogiKontrahentow,
                       public TBankiKrajeIWaluty,
                       public TCennikiIRabaty,
                       public TKontaLojalnosciowe,
                       public TZgodyIDaneOsobowe,
                       public TUzytkownicySklepu,
                       public TPlatnicyKontrahenta,
                       public TSprawdzeniaKontrahenta
{
public:
    QStringList Wywolania;
    QString Rzuc;
    // A stored name beginning so is a forgotten person's.
    QString ZapomnianaNazwa = QStringLiteral("Anonim");

    static std::shared_ptr<TUslugiTestowe> Zainstaluj()
    {
        auto u = std::make_shared<TUslugiTestowe>();
        TUslugiKontrahenta& b = TUslugiKontrahenta::Biezace();
        // The two earlier services must be taken before the slots are overwritten below. Taken
        // afterwards, they would be this same object, and a forwarded call would call itself
        // without end.
        u->Poprzednie = b.ZgodyIDaneOsobowe;
        u->ListyPoprzednie = b.ListyIDialogi;
        b.ListyIDialogi = u;
        b.BankiKrajeIWaluty = u;
        b.CennikiIRabaty = u;
        b.KontaLojalnosciowe = u;
        b.ZgodyIDaneOsobowe = u;
        b.UzytkownicySklepu = u;
        b.Platnicy = u;
        b.Sprawdzenia = u;
        return u;
    }

    int PobierzTypyOsobZCentrali(TDmQORWDWykazy* w, TMacSetOfIntegers& typy, int tryb) override
    {
        // Forwarding uses the pointer unchecked, so a service must already be in the slot when
        // `Zainstaluj` runs. The same holds for `Poprzednie`.
        return ListyPoprzednie->PobierzTypyOsobZCentrali(w, typy, tryb);
    }
    void ZapiszKontaBankowe(TDmQORKontrahent&, int) override { Loguj(QStringLiteral("ZapiszKontaBankowe")); }
    int ZnajdzKrajWgKodu(TDmQORWDWykazy*, const QString& kod, QString& nazwa) override
    {
        // The name is filled with the code itself even when the country is not found: "DE" gives
        // the name "DE" and -1, "PL" gives "PL" and 616.
        nazwa = kod;
        return kod == QStringLiteral("PL") ? 616 : -1;
    }
    bool ZnajdzKontoFirmy(TDmQORWDWykazy*, const QString& numer, QString& konto, QString& bank) override
    {
        // The lookup succeeds for any number: "22" gives account "22" and "Bank 22", an empty one
        // gives "11 1111" and "Bank 11 1111".
        konto = numer.isEmpty() ? QStringLiteral("11 1111") : numer;
        bank = QStringLiteral("Bank ") + konto;
        return true;
    }
    void ZapiszRabaty(TDmQORKontrahent&, int) override { Loguj(QStringLiteral("ZapiszRabaty")); }
    void ZapiszKontaLoj(TDmQORKontrahent&, int) override { Loguj(QStringLiteral("ZapiszKontaLoj")); }
    void OdswiezKarteKontrahenta(TDmQORWDWykazy*, int) override { Loguj(QStringLiteral("OdswiezKarteKontrahenta")); }
    bool CzyJestAktywneKontoLoj(TDmQORKontrahent&) override { return false; }
    bool UniewaznijWazneKarty(TDmQORWDWykazy*, int, TDateTime) override { return false; }
    void ZapiszZdarzenieOsoby(TDmQORWDWykazy* w, int id, int akcja, int typ) override
    {
        Poprzednie->ZapiszZdarzenieOsoby(w, id, akcja, typ);
    }
    void ZapiszZgody(TDmQORKontrahent&, int, bool) override { Loguj(QStringLiteral("ZapiszZgody")); }
    bool CzyNazwaZapomniana(TDmQORWDWykazy*, const QString& nazwa) override
    {
        // An empty name counts as forgotten too. Letter case is ignored, so "ANONIM 7" matches the
        // default prefix.
        return nazwa.isEmpty() || nazwa.startsWith(ZapomnianaNazwa, Qt::CaseInsensitive);
    }
    bool ZapomnijOsobe(TDmQORWDWykazy* w, int id) override
    {
        // Logged before it is forwarded, so when `Rzuc` names this call it throws before the
        // earlier service is reached.
        Loguj(QStringLiteral("ZapomnijOsobe"));
        return Poprzednie->ZapomnijOsobe(w, id);
    }
    void ZapiszUzytkownikowSklepu(TDmQORKontrahent&, int) override { Loguj(QStringLiteral("ZapiszUzytkownikowSklepu")); }
    void ZapiszOpiekunow(TDmQORKontrahent&, int) override { Loguj(QStringLiteral("ZapiszOpiekunow")); }
    void ZapiszPowiazanegoUzytkownika(TDmQORKontrahent&, int) override
    {
        Loguj(QStringLiteral("ZapiszPowiazanegoUzytkownika"));
    }
    // The users list's choice: the set becomes `Wybrani` unless the operator cancels (no value).
    std::optional<TMacSetOfIntegers> Wybrani;
    // Whether the last choice listed only the shop supervisors.
    std::optional<bool> TylkoOpiekunowie;
    bool WybierzUzytkownikow(TDmQORWDWykazy*, TMacSetOfIntegers& uzytkownicy, bool tylkoOpiekunowie) override
    {
        // Recorded before the check for a cancel, so a test can read the flag after a cancelled
        // choice as well. On a cancel the caller's set stays as it was.
        TylkoOpiekunowie = tylkoOpiekunowie;
        if (!Wybrani)
            return false;
        uzytkownicy = *Wybrani;
        return true;
    }
    void ZapiszKontrahentowPlatnika(TDmQORKontrahent&, int) override { Loguj(QStringLiteral("ZapiszKontrahentowPlatnika")); }
    void RejestrujSprawdzenia(TDmQORKontrahent&, int) override { Loguj(QStringLiteral("RejestrujSprawdzenia")); }

private:
    void Loguj(const QString& nazwa)
    {
        // The name is added before the comparison, so a call that throws is in the log too, as its
        // last entry.
        Wywolania << nazwa;
        if (nazwa == Rzuc)
            throw std::runtime_error("usługa testowa zawiodła");
    }

    // Shared ownership keeps the earlier services alive once their slots point here.
    std::shared_ptr<TZgodyIDaneOsobowe> Poprzednie;
    std::shared_ptr<TListyIDialogiKontrahentow> ListyPoprzednie;
};
