// Device drivers through a fake driver: the lookups over the host's list, properties and texts, the
// parameters a driver describes, the messages it leaves and the sessions of printers and scales.

#include "config/DmQORWDWykazy.h"
#include "config/OperacjeSterownikow.h"
#include "config/ParametrySterownika.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "framework/QORPrzerwanie.h"
#include "framework/QORWDError.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MConfig.h"
#include "tests/support/TestDatabase.h"

#include <QObject>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace
{

// The tests drive the device functions against a fake driver whose entries are assignable
// callables, so each test installs only the lambdas its case needs and an empty one stands for an
// entry the driver lacks. The functions under test call those lambdas and collect what the driver
// has to say through PodajKomunikaty. Tests share no state: each builds its own drivers, lists and
// modules as locals. Lambdas that capture by reference rely on those locals outliving the calls,
// and an entry may be replaced midway to change the driver's behaviour.
class FalszywySterownik : public TQORSterownik
{
public:
    explicit FalszywySterownik(int rodzaj, QString nazwa = {}, QString typ = {}) : Rodzaj(rodzaj)
    {
        Nazwa = std::move(nazwa);
        NazwaTypu = std::move(typ);
        // Both pointers must be set for parameters to be added. ParametryOpisaneWZestawie later
        // clears Wlasciciel to show that the group then stays empty.
        Kontekst = this;
        Wlasciciel = &FWlasciciel;
    }
    int PodajRodzaj() const override { return Rodzaj; }
    // Each module pointer gets its own list, created empty on first request, so the result is
    // never null. Map nodes do not move, so the address stays valid when lists for other modules
    // are added.
    QStringList* PodajKomunikaty(const void* modul) override { return &Komunikaty[modul]; }

    int Rodzaj;
    std::map<const void*, QStringList> Komunikaty;

private:
    QObject FWlasciciel;
};

// Typ is what the fake entry returns, so a described row needs a value other than 0, which is the
// answer for "no such parameter". Znacznik comes last so that rows may omit it.
struct Opis {
    QString Nazwa, Tytul, Domyslna, Dolna, Gorna;
    int Typ;
    int Znacznik = 0;
};

// A driver that describes the parameters given, with drop lists by parameter name.
void Opisz(FalszywySterownik& s, std::vector<Opis> opisy, std::map<QString, QStringList> listy = {})
{
    // The rows are captured by copy because the argument is gone once Opisz returns. Any set other
    // than 102, and any index past the last row, answers 0 and leaves the output texts untouched.
    s.QORDLLParametr = [opisy](int zestaw, int i, QString& n, QString& t, QString& d, QString& lo, QString& hi,
                               int& z) {
        if (zestaw != 102 || i >= int(opisy.size()))
            return 0;
        const Opis& o = opisy[size_t(i)];
        n = o.Nazwa;
        t = o.Tytul;
        d = o.Domyslna;
        lo = o.Dolna;
        hi = o.Gorna;
        z = o.Znacznik;
        return o.Typ;
    };
    // With no lists the entry stays empty rather than answering 0, which is how a driver unable to
    // tell its lists is set up. The "Wybór" row further down depends on this.
    if (!listy.empty())
        s.QORDLLTekstListyParametru = [listy](const QString& nazwa, int i, QString& tekst) {
            const auto it = listy.find(nazwa);
            if (it == listy.end() || i >= it->second.size())
                return 0;
            tekst = it->second.at(i);
            return 1;
        };
}

TEST(Sterowniki, WyszukiwanieNaLiscieGospodarza)
{
    // The two drivers of kind 4 sit at list positions 1 and 3 between other kinds, so a lookup
    // that returned list positions instead of positions within the kind would fail.
    FalszywySterownik kasa(1, QStringLiteral("KASA")), edi1(4, QStringLiteral("EDI A"), QStringLiteral("Format A")),
        waga(2, QStringLiteral("WAGA")), edi2(4, QStringLiteral("EDI B"), QStringLiteral("Format B"));
    TQORListaSterownikow lista;
    lista << &kasa << &edi1 << &waga << &edi2;

    EXPECT_EQ(PodajLiczbeSterownikow(&lista, 4), 2);
    EXPECT_EQ(PodajSterownik(&lista, 4, 0), &edi1);
    EXPECT_EQ(PodajSterownik(&lista, 4, 1), &edi2);
    EXPECT_EQ(PodajSterownik(&lista, 4, 2), nullptr);
    // Starts at a value no lookup gives, so both the 1 for a hit and the -1 for a miss prove that
    // the position is written.
    int pozycja = 7;
    // Outer blanks and letter case are ignored: "  edi b " finds "EDI B". A name of blanks alone
    // matches nothing.
    EXPECT_EQ(ZnajdzSterownik(&lista, 4, QStringLiteral("  edi b "), &pozycja), &edi2);
    EXPECT_EQ(pozycja, 1) << "counted among its kind only";
    EXPECT_EQ(ZnajdzSterownik(&lista, 4, QStringLiteral("   "), &pozycja), nullptr);
    EXPECT_EQ(pozycja, -1);
    EXPECT_EQ(ZnajdzSterownik(&lista, 1, QStringLiteral("EDI A")), nullptr);
    EXPECT_EQ(ZnajdzSterownikWgTypu(&lista, 4, QStringLiteral("format a")), &edi1);

    // The tool hands over no list: every lookup finds nothing.
    EXPECT_EQ(PodajLiczbeSterownikow(nullptr, 4), 0);
    EXPECT_EQ(PodajSterownik(nullptr, 4, 0), nullptr);
    EXPECT_EQ(ZnajdzSterownik(nullptr, 4, QStringLiteral("EDI A"), &pozycja), nullptr);

    QStringList jezyki;
    // Only this driver of the four has the language entry, so exactly one call shows that the
    // others are passed over without failing.
    edi2.QORDLLUstawJezykKomponentow = [&](const QString& j) { jezyki << j; };
    UstawJezykSterownikow(&lista);
    EXPECT_EQ(jezyki.size(), 1);
}

TEST(Sterowniki, WlasciwosciIOpcje)
{
    FalszywySterownik kasa(1);
    EXPECT_EQ(PodajWlasciwoscSterownika(&kasa, 3), QString()) << "no entry, no text";
    EXPECT_FALSE(CzyKasaOpcja102(&kasa));
    // Property 3 gives 400 characters, 102 and 104 give "1", and every other number gives "x". The
    // checks below cover the length limit, a set option and a text that reads as 0.
    kasa.QORDLLWlasciwosci = [](QString& t, int numer) {
        t = numer == 3 ? QString(400, u'x') : (numer == 104 || numer == 102 ? QStringLiteral("1") : QStringLiteral("x"));
    };
    EXPECT_EQ(PodajDodatkowyOpisSterownika(&kasa).size(), 300) << "driver texts stop at 300 characters";
    EXPECT_TRUE(CzyKasaOpcja102(&kasa));
    EXPECT_FALSE(CzyKasaOpcja103(&kasa)) << "a text that is no number reads 0";
    EXPECT_FALSE(CzyKasaOpcja104(&kasa)) << "without its receipt-search entry";
    // Option 104 needs both its "1" and this entry, so the same question turns from false to true
    // once it is installed. The three numbers must come through unchanged, negative ones included.
    kasa.QORDLLSerKasJakSzukacParagonu = [](void*, const void*, int& a, int& b, int& c) {
        a = -1;
        b = 3;
        c = -1;
        return 1;
    };
    EXPECT_TRUE(CzyKasaOpcja104(&kasa));
    int a = 0, b = 0, c = 0;
    EXPECT_TRUE(PodajSposobSzukaniaParagonu(&kasa, nullptr, a, b, c));
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({-1, 3, -1}));

    FalszywySterownik etykiety(11);
    etykiety.QORDLLWlasciwosci = [](QString& t, int) { t = QStringLiteral("0"); };
    EXPECT_FALSE(CzyUrzadzenieOpcja601(&etykiety));
    EXPECT_TRUE(CzyUrzadzenieBezOpcji601(&etykiety));
    // The register answers "x" here, which reads 0 just like the label printer's "0", so both
    // count as lacking the option.
    EXPECT_TRUE(CzyUrzadzenieBezOpcji601(&kasa));
    EXPECT_FALSE(CzyUrzadzenieOpcja601(&kasa));

    kasa.ListaOkien = {QStringLiteral("Raport"), QStringLiteral("Status")};
    EXPECT_EQ(PodajNazweOknaSerwera(&kasa, 1), QStringLiteral("Status"));
    // Indexes below zero and equal to the list size give an empty text instead of reaching outside
    // the two entries.
    EXPECT_EQ(PodajNazweOknaSerwera(&kasa, -1), QString());
    EXPECT_EQ(PodajNazweOknaSerwera(&kasa, 2), QString());
}

TEST(Sterowniki, NazwaParametru)
{
    // The cases cover each step of the conversion: Polish letters lose their marks, blanks and
    // punctuation drop out, a leading digit gets an underscore, and letters, digits and
    // underscores stay. "1 port" becomes "_1port", while blanks alone leave an empty name.
    const std::pair<const char*, const char*> przypadki[] = {
        {"Łączność 1", "Lacznosc1"}, {"1 port", "_1port"}, {"Ąę-ż!", "Aez"}, {"  ", ""}, {"A_b9", "A_b9"}};
    for (auto [tekst, nazwa] : przypadki)
        EXPECT_EQ(NazwaParametru(QString::fromUtf8(tekst)), QString::fromUtf8(nazwa)) << tekst;
}

TEST(Sterowniki, ParametryOpisaneWZestawie)
{
    FalszywySterownik waga(2);
    // Four rows give three parameters: "***" yields none, yet the rows after it are still read.
    // "9600" is stored as "_9600", so lookups must use the converted name.
    Opisz(waga,
          {{QStringLiteral("Łączność 1"), QStringLiteral(" Port łączności "), QStringLiteral("3"), QStringLiteral("1"),
            QStringLiteral("8"), 4, 2},
           {QStringLiteral("***"), QString(), QString(), QString(), QString(), 1},
           {QStringLiteral("Tryb"), QStringLiteral("Tryb pracy"), QStringLiteral("1"), QString(), QString(), 7},
           {QStringLiteral("9600"), QStringLiteral("Szybkość"), QString(), QString(), QString(), 9}},
          {{QStringLiteral("Tryb"), {QStringLiteral("ciągły"), QStringLiteral("na żądanie")}}});
    TMConfig grupa;
    DodajParametrySterownika(&waga, grupa, 102);
    ASSERT_EQ(grupa.GetParams().GetCount(), 3);
    TMCfgParam* port = grupa.FindParam(QStringLiteral("Lacznosc1"));
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetTitle(), QStringLiteral(" Port łączności "));
    EXPECT_EQ(port->GetTag(), 2);
    EXPECT_EQ(port->GetEditStyle(), TMCfgParam::mesUpDown);
    EXPECT_EQ(port->GetValue(), QStringLiteral("3"));
    // The bounds are 1 to 8, so 25 is stored as 8.
    port->SetAsString(QStringLiteral("25"));
    EXPECT_EQ(port->GetValue(), QStringLiteral("8")) << "the validator keeps it within the bounds";

    TMCfgParam* tryb = grupa.FindParam(QStringLiteral("Tryb"));
    ASSERT_NE(tryb, nullptr);
    // The default "1" is a zero-based index into the drop list, so the text shown is the second
    // entry.
    EXPECT_EQ(tryb->GetText(true), QStringLiteral("na żądanie"));
    EXPECT_FALSE(tryb->GetAllowEdit());
    EXPECT_NE(grupa.FindParam(QStringLiteral("_9600")), nullptr);

    // A second time adds nothing and changes nothing, a second driver keeps the first one's description.
    port->SetValue(QStringLiteral("5"));
    DodajParametrySterownika(&waga, grupa, 102);
    FalszywySterownik inna(2);
    // The first name equals the converted form of "Łączność 1", so it meets a parameter already
    // present and its title and default are ignored. The second is left out for want of a list,
    // and the count stays at 3.
    Opisz(inna, {{QStringLiteral("Lacznosc1"), QStringLiteral("inny"), QStringLiteral("1"), QString(), QString(), 1},
                 {QStringLiteral("Wybór"), QString(), QString(), QString(), QString(), 2}});
    DodajParametrySterownika(&inna, grupa, 102);
    EXPECT_EQ(grupa.GetParams().GetCount(), 3);
    EXPECT_EQ(grupa.FindParam(QStringLiteral("Wybor")), nullptr) << "a list the driver cannot tell";
    EXPECT_EQ(port->GetValue(), QStringLiteral("5"));
    EXPECT_EQ(port->GetTitle(), QStringLiteral(" Port łączności "));

    // Everything is hidden first so that only the call below can make a parameter visible. It
    // shows what this driver describes, even though the first driver added it, and leaves "Tryb"
    // hidden.
    for (int i = 0; i < grupa.GetParams().GetCount(); ++i)
        grupa.GetParams().GetItem(i)->SetVisible(false);
    PokazParametrySterownika(&inna, grupa, 102);
    EXPECT_TRUE(port->GetVisible());
    EXPECT_FALSE(tryb->GetVisible());

    // Without an owner or a context nothing is added.
    TMConfig pusta;
    inna.Wlasciciel = nullptr;
    DodajParametrySterownika(&inna, pusta, 102);
    EXPECT_EQ(pusta.GetParams().GetCount(), 0);
}

TEST(Sterowniki, ParametryUrzadzenWModuleKonfiguracji)
{
    TestDatabase db;
    FalszywySterownik kasa(1), inwentaryzator(3);
    Opisz(kasa, {{QStringLiteral("Kasy offline"), QString(), QStringLiteral("2"), QString(), QString(), 9}});
    Opisz(inwentaryzator, {{QStringLiteral("Obcy"), QString(), QString(), QString(), QString(), 1}});
    TQORListaSterownikow lista;
    // The driver of kind 3 comes first, so its exclusion must not stop the search before the
    // register is reached.
    lista << &inwentaryzator << &kasa;
    // Created last and therefore destroyed first, while the database, the list and the drivers
    // handed to it still exist.
    auto wykazy = TDmQORWDBase::Utworz<TDmQORWDWykazy>(nullptr, &lista, &db.Baza());
    wykazy->WczytajWszystkieGrupy();
    // Loading again must not add the register's parameter twice, hence exactly one above the
    // built-in count.
    wykazy->WczytajWszystkieGrupy();
    const TMCfgParams& params = wykazy->CfgUrzadzenia.GetParams();
    EXPECT_EQ(params.GetCount(), wykazy->LiczbaParametrowUrzadzen + 1);
    ASSERT_NE(wykazy->CfgUrzadzenia.FindParam(QStringLiteral("Kasyoffline")), nullptr);
    EXPECT_EQ(wykazy->CfgUrzadzenia.FindParam(QStringLiteral("Obcy")), nullptr);
}

TEST(Sterowniki, KomunikatySterownikaJakoJedenBlad)
{
    FalszywySterownik edi(4);
    int modul = 0;
    edi.QORDLLEdiImportujDokument = [&](void*, const void* m, const QString&, const QString&) {
        // Of five lines only two carry text once the leading letter and outer blanks are removed:
        // a lone "W", blanks and an empty line yield nothing. The letter may be lower case. Both
        // texts end up in one error, and it is raised although the entry returns 1.
        edi.Komunikaty[m] = QStringList{QStringLiteral(" E brak pliku "), QStringLiteral("W"),
                                        QStringLiteral("   "), QStringLiteral("w zaimportowano część"),
                                        QString()};
        return 1;
    };
    edi.Komunikaty[&modul] = {QStringLiteral("E stary komunikat")};
    try {
        ImportujDokumentEDI(&edi, &modul, QString(), QString());
        ADD_FAILURE() << "no error raised";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2358);
        EXPECT_EQ(e.MacMessage(), QStringLiteral("zaimportowano część"));
        EXPECT_EQ(e.MacInnerMessage(), QStringLiteral("brak pliku"));
        EXPECT_TRUE(e.MacDescription().startsWith(QStringLiteral("[Import dokumentu z EDI]:")));
    }

    // Nothing left, nothing raised; a failure then stops the action silently.
    edi.QORDLLEdiImportujDokument = [](void*, const void*, const QString&, const QString&) { return 0; };
    EXPECT_THROW(ImportujDokumentEDI(&edi, &modul, QString(), QString()), EQORPrzerwanie);
    edi.QORDLLEdiUtworzListeWyboruImportu = [](void*, const void*, const QString&) { return 1; };
    EXPECT_NO_THROW(UtworzListeImportuEDI(&edi, &modul, QString()));

    // A text starting with neither E nor W is still reported, here under the first of the two
    // codes passed.
    edi.Komunikaty[&modul] = {QStringLiteral("!błąd")};
    try {
        ZglosKomunikatySterownika(&edi, &modul, 2306, 2356);
        ADD_FAILURE() << "no error raised";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2306);
        EXPECT_EQ(e.PodajTytul(), QStringLiteral("Błąd sterownika"));
        EXPECT_TRUE(e.MacInnerMessage().isEmpty());
    }
}

class Drukarka : public TUrzadzenieFiskalne
{
public:
    int PodajId() const override { return 17; }
    // Marking a slot present keeps a rate it already has and gives a new slot -1; marking it
    // absent removes it. Slots outside 0 to 29 are ignored.
    void UstawObecnoscStawki(int slot, bool obecna) override
    {
        if (slot < 0 || slot > 29)
            return;
        if (!obecna)
            Stawki.erase(slot);
        else if (!Stawki.count(slot))
            Stawki[slot] = -1;
    }
    void UstawStawkeKolejnosci(int slot, qint16 stawka) override
    {
        // A rate for an absent slot is dropped, so presence has to be set before the rate.
        if (Stawki.count(slot))
            Stawki[slot] = stawka;
    }
    std::map<int, qint16> Stawki;
};

TEST(Sterowniki, SesjaDrukarkiFiskalnejIStawki)
{
    FalszywySterownik s(5);
    int otwarcia = 0;
    // Handles count up from 1, as 0 means the session did not open. The counter also shows whether
    // the driver was called at all.
    s.QORDLLDFOtworzSesje = [&](void*, TUrzadzenieFiskalne*) { return quintptr(++otwarcia); };
    s.QORDLLDFZamknijSesje = [](quintptr) { throw std::runtime_error("zamknięcie nieudane"); };
    Drukarka d;
    // All 30 slots start filled so that the download has to clear old ones as well as write new
    // ones.
    for (int i = 0; i < 30; ++i)
        d.Stawki[i] = 100;
    OtworzSesjeDrukarki(&s, &d);
    EXPECT_TRUE(CzyDrukarkaWSesji(&s, 17));
    try {
        OtworzSesjeDrukarki(&s, &d);
        ADD_FAILURE() << "a busy printer opened twice";
    } catch (const EQORWDError& e) {
        EXPECT_EQ(e.MacCode(), 2847);
        EXPECT_EQ(e.MacMessage(), QStringLiteral("Drukarka fiskalna zajęta"));
    }
    EXPECT_EQ(otwarcia, 1) << "the driver is not called for a busy printer";

    s.LiczbaStawek = 6;
    // Slot 4 is flagged absent although a rate of 400 is written for it. The result keeps slots 0
    // to 3 and 5, and drops 4 and the slots from 6 up, beyond LiczbaStawek.
    s.QORDLLDFSciagnijStawki = [](quintptr, qint32* flagi, qint16* stawki) {
        for (int i = 0; i < 6; ++i) {
            flagi[i] = i != 4;
            stawki[i] = qint16(i * 100);
        }
        return 1;
    };
    SciagnijStawkiVAT(&s, &d);
    EXPECT_EQ(d.Stawki, (std::map<int, qint16>{{0, 0}, {1, 100}, {2, 200}, {3, 300}, {5, 500}}));

    EXPECT_ANY_THROW(ZamknijSesjeDrukarki(&s, &d));
    EXPECT_FALSE(CzyDrukarkaWSesji(&s, 17)) << "free again even when the driver's close fails";
    EXPECT_EQ(d.UchwytSesji, 0u);

    // A zero handle stops the action, and the printer must not stay marked as busy afterwards.
    s.QORDLLDFOtworzSesje = [](void*, TUrzadzenieFiskalne*) { return quintptr(0); };
    EXPECT_THROW(OtworzSesjeDrukarki(&s, &d), EQORPrzerwanie);
    EXPECT_FALSE(CzyDrukarkaWSesji(&s, 17));
}

TEST(Sterowniki, WagaPrzyKasie)
{
    FalszywySterownik s(7);
    TModulSesjiSterownika modul;
    EXPECT_THROW(ZapytajWage(&s, &modul), EQORPrzerwanie) << "no session";
    std::vector<quintptr> zamkniete;
    s.QORDLLWPKOtworzSesje = [](void*, TModulSesjiSterownika*) { return quintptr(9); };
    s.QORDLLWPKZamknijSesje = [&](quintptr u) { zamkniete.push_back(u); };
    s.QORDLLWPKZapytaj = [](quintptr) { return 1; };
    EXPECT_TRUE(OtworzSesjeWagi(&s, &modul));
    EXPECT_TRUE(OtworzSesjeWagi(&s, &modul));
    EXPECT_EQ(zamkniete, std::vector<quintptr>{9}) << "opening again closes first";
    ZapytajWage(&s, &modul);

    // Only answer 2 with a weight above zero is accepted and passes the text on. Answer 1 gives a
    // weight without acceptance, and answer 0 returns false with the weight zeroed even though the
    // driver wrote 3.
    const struct {
        int Odpowiedz;
        double Waga;
        bool Wynik, Zaakceptowano;
        double Podana;
        QString Tekst;
    } odpowiedzi[] = {{2, 1.25, true, true, 1.25, QStringLiteral("OK")},
                      {2, 0, true, false, 0, QString()},
                      {1, 0.5, true, false, 0.5, QString()},
                      {0, 3, false, false, 0, QString()}};
    for (const auto& o : odpowiedzi) {
        s.QORDLLWPKSprawdzOdpowiedz = [&o](quintptr, double& w, QString& t) {
            w = o.Waga;
            t = QStringLiteral("OK");
            return o.Odpowiedz;
        };
        // The outputs start at values opposite to or different from those expected, so one left
        // unwritten fails the check.
        bool zaakceptowano = !o.Zaakceptowano;
        QString tekst = QStringLiteral("?");
        double waga = -1;
        EXPECT_EQ(SprawdzOdpowiedzWagi(&s, &modul, zaakceptowano, tekst, waga), o.Wynik) << o.Odpowiedz;
        EXPECT_EQ(zaakceptowano, o.Zaakceptowano);
        EXPECT_EQ(tekst, o.Tekst);
        EXPECT_DOUBLE_EQ(waga, o.Podana);
    }
    // An answer outside 0 to 2 stops the action. Replacing the entry also drops the reference to
    // the loop's last row.
    s.QORDLLWPKSprawdzOdpowiedz = [](quintptr, double&, QString&) { return 5; };
    bool z = false;
    QString t;
    double w = 0;
    EXPECT_THROW(SprawdzOdpowiedzWagi(&s, &modul, z, t, w), EQORPrzerwanie);
    ZamknijSesjeWagi(&s, &modul);
    // The second close finds no handle and does not call the driver: the two recorded nines come
    // from the reopening and the first close.
    ZamknijSesjeWagi(&s, &modul);
    EXPECT_EQ(zamkniete, (std::vector<quintptr>{9, 9}));
    EXPECT_EQ(modul.UchwytSesji, 0u);
}

} // namespace
