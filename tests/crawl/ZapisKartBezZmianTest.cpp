// The crawl's seed, loaded and opened as the program does it: a stored record's card, every page looked at and
// nothing typed, saved with F2, its questions answered Yes, writes nothing a clerk did not type. Every row of
// every table (the record's, its notes, codes, prices, stock, change stamps and registrations) stays as it
// was, but for what the card's save itself sets on every save, listed below. Both engines, offscreen.

#include "contractors/DmQORKontoBankowe.h"
#include "contractors/DmQORKthParam.h"
#include "customers/DmQORZgoda.h"
#include "devices/DmQORFormaPlatnosciKASIX.h"
#include "devices/DmQORKasa.h"
#include "goods/DmQORDefinicjaKodu.h"
#include "goods/DmQORKodWazony.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORWzorzec.h"
#include "users/DmQORUzNaSklep.h"
#include "framework/ui/FmQORWDDlgBase.h"
#include "tests/crawl/KartyZasiewuCrawl.h"
#include "tests/support/WierszeZapytania.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <map>
#include <set>
#include <string>

using namespace Qt::StringLiterals;

namespace
{

// What a card's save sets of itself, whatever was typed: the card's class, the table, the column ("*": a row
// the save adds; a row's first column: the row written anew under a new key), the value it had before ("":
// any) and why.
struct TZapisuje {
    const char* Karta;
    const char* Tabela;
    const char* Kolumna;
    const char* Przed;
    const char* Powod;
};

// clang-format off
const TZapisuje Zapisuje[] = {
    // Every save stamps its row and registers its change; the configuration's dictionaries stamp their group.
    {"*", "Zmiana", "*", "", "the change register: each save registers its kind of change"},
    {"*", "*", "Zmiana", "", "the row's time of its last save"},
    {"*", "Konfig", "ParWartosc", "", "the time of the last change of a dictionary, group ZmianyKonfiguracji"},
    {"TFmQORFormularzTowaru", "Towar", "ZmianaIstotna", "", "a goods item's save stamps an essential change"},
    {"TFmQORFormularzHarmWpisu", "HarmWpis", "CenyBrutto", "null", "the check before a save sets the kind of prices"},
    {"TFmQORFormularzUzytkownika", "Uzytkownik", "NrKasjera", "null", "a number outside 1..999 is read as 1"},
    {"TFmQORFormularzUzytkownika", "Uzytkownik", "KodKasjera", "null", "the update writes empty text"},
    {"TFmQORFormularzUzytkownika", "Uzytkownik", "Jezyk", "null", "the update writes empty text"},
    {"TFmQORFormularzUzytkownika", "Uzytkownik", "IdentPrepaid", "null", "the update writes empty text"},
    {"TFmQORFormularzUzytkownika", "Uzytkownik", "HasloPrepaid", "null", "the update writes empty text"},
    {"TFmQORFormularzKategorii", "Zasob", "ZasobId", "", "a category's attributes are deleted and written anew"},
    {"TFmQORFormularzGrupy", "Zasob", "ZasobId", "", "a group's flag TowaryBezKategorii is written anew"},
};
// clang-format on

// The seed's records a card refuses to save as they are, by the card's record and the refusal: the rules
// hold for a record no card wrote.
const std::map<std::string, QString> Odmowy = {
    // No NIP, and a contractor with no VAT status stored is an active VAT payer.
    {"shops' chooser stored", u"Puste pole NIP oraz zaznaczony czynny podatnik VAT."_s},
    // The seed's only account of the contractor is not his default one.
    {"TDmQORListaKontBankowychKontr stored", u"Kontrahent musi mieć wskazane domyślne konto."_s},
};

bool CzyZapisuje(const QString& karta, const QString& tabela, const QString& kolumna, const QString& przed)
{
    const auto rowne = [](const char* wzor, const QString& tekst) {
        return qstrcmp(wzor, "*") == 0 || tekst.compare(QString::fromUtf8(wzor), Qt::CaseInsensitive) == 0;
    };
    for (const TZapisuje& z : Zapisuje)
        if (rowne(z.Karta, karta) && rowne(z.Tabela, tabela) && rowne(z.Kolumna, kolumna) &&
            (*z.Przed == 0 || przed == QString::fromUtf8(z.Przed)))
            return true;
    return false;
}

// A row as its columns' names and values.
using TWiersz = std::map<QString, QString>;

// Every row of every table, each value named by its column.
std::map<QString, QStringList> Wiersze(TQORBazaDanych& baza)
{
    return WierszeBazy(baza, [](TMField& pole) {
        return pole.GetName() + u'=' +
               (pole.GetIsNull() ? u"null"_s : pole.GetAsString().replace(u'|', u'¦').replace(u'\n', u'¶'));
    });
}

TWiersz Rozloz(const QString& wiersz, QString* pierwsza = nullptr)
{
    TWiersz w;
    for (const QString& komorka : wiersz.split(u'|')) {
        const qsizetype r = komorka.indexOf(u'=');
        w[komorka.left(r)] = komorka.mid(r + 1);
        if (pierwsza != nullptr && pierwsza->isEmpty())
            *pierwsza = komorka;
    }
    return w;
}

// What differs between two rows, "column: before -> after" each.
QStringList Roznice(const TWiersz& stary, const TWiersz& nowy)
{
    QStringList r;
    for (const auto& [kolumna, wartosc] : nowy)
        if (stary.count(kolumna) && stary.at(kolumna) != wartosc)
            r << kolumna + u": "_s + stary.at(kolumna) + u" -> "_s + wartosc;
    return r;
}

// What the save wrote that the card's class does not set of itself: "table[first column]: column: before ->
// after" for a row changed, "table: + row" and "table: - row" for one added or gone. A changed row is
// paired with the gone one of the same first column that differs from it least, in at most half its
// columns.
QStringList Niezapisane(const QString& karta, const std::map<QString, QStringList>& przed,
                        const std::map<QString, QStringList>& po)
{
    QStringList wynik;
    for (const auto& [tabela, nowe] : po) {
        const QStringList stare = przed.count(tabela) ? przed.at(tabela) : QStringList();
        QStringList zniknely, doszly;
        std::multiset<QString> s(stare.begin(), stare.end());
        for (const QString& w : nowe)
            if (const auto it = s.find(w); it != s.end())
                s.erase(it);
            else
                doszly << w;
        zniknely = QStringList(s.begin(), s.end());
        for (const QString& w : doszly) {
            QString klucz;
            const TWiersz nowy = Rozloz(w, &klucz);
            qsizetype najblizszy = -1;
            QStringList roznice;
            for (qsizetype i = 0; i < zniknely.size(); ++i) {
                QString kluczStarego;
                const TWiersz stary = Rozloz(zniknely[i], &kluczStarego);
                if (kluczStarego != klucz)
                    continue;
                const QStringList r = Roznice(stary, nowy);
                // A row of a key of more columns (a description by its meaning) is another row.
                if (2 * r.size() > qsizetype(nowy.size()))
                    continue;
                if (najblizszy < 0 || r.size() < roznice.size()) {
                    najblizszy = i;
                    roznice = r;
                }
            }
            // A row written anew under a new key is the same row but for its key.
            for (qsizetype i = 0; najblizszy < 0 && i < zniknely.size(); ++i)
                if (const QStringList r = Roznice(Rozloz(zniknely[i]), nowy);
                    r.size() == 1 && r.front().startsWith(klucz.section(u'=', 0, 0) + u':')) {
                    najblizszy = i;
                    roznice = r;
                }
            if (najblizszy < 0) {
                if (!CzyZapisuje(karta, tabela, u"*"_s, QString()))
                    wynik << tabela + u": + "_s + w;
                continue;
            }
            const TWiersz stary = Rozloz(zniknely.takeAt(najblizszy));
            for (const QString& r : roznice) {
                const QString kolumna = r.section(u':', 0, 0);
                if (!CzyZapisuje(karta, tabela, kolumna, stary.at(kolumna)))
                    wynik << tabela + u"["_s + klucz + u"]: "_s + r;
            }
        }
        for (const QString& w : zniknely)
            wynik << tabela + u": - "_s + w;
    }
    return wynik;
}

class ZapisKartBezZmian : public TKartyZasiewuCrawl
{
protected:
    // A stored record of each registered kind whose list the seed leaves empty, each with what its record
    // needs to be saved.
    void SetUp() override
    {
        TKartyZasiewuCrawl::SetUp();
        if (IsSkipped() || !FOkno || !FOkno->Wykazy)
            return;
        using BudowyModulow::Zapisz;
        TDmQORWDWykazy& w = *FOkno->Wykazy;
        const auto dodaj = [&](const char* rodzaj, const std::function<void()>& zapisz) {
            try {
                zapisz();
            } catch (const std::exception& e) {
                ADD_FAILURE() << rodzaj << " was refused: " << e.what();
            }
        };
        dodaj("TDmQORZgoda", [&] {
            Zapisz<TDmQORZgoda>(w, [](TDmQORZgoda& r) {
                r.UstawNazwe(u"Marketing"_s);
                r.UstawNowyTekst(u"Zgadzam się na informacje handlowe."_s);
            });
        });
        dodaj("TDmQORParametr", [&] {
            Zapisz<TDmQORParametr>(w, [](TDmQORParametr& r) {
                r.UstawNazwe(u"Pojemność"_s);
                r.DodajWartosc(u"0,5 l"_s);
                r.DodajWartosc(u"1 l"_s);
            });
        });
        dodaj("TDmQORKthParam", [&] {
            Zapisz<TDmQORKthParam>(w, [](TDmQORKthParam& r) {
                r.UstawNazwe(u"Region"_s);
                r.DodajWartosc(u"Mazowsze"_s);
            });
        });
        dodaj("TDmQORKodWazony", [&] {
            Zapisz<TDmQORKodWazony>(w, [](TDmQORKodWazony& r) {
                r.UstawPrefix(28);
                r.UstawNazwe(u"Waga sklepowa"_s);
            });
        });
        dodaj("TDmQORKontoBankowe", [&] {
            const auto pierwszy = [&](const QString& sql) {
                return w.PodajBazeDanych()->GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt();
            };
            const int waluta = pierwszy(u"select min(WalId) from Waluta"_s);
            const int bank = pierwszy(u"select min(BankId) from Bank"_s);
            Zapisz<TDmQORKontoBankowe>(w, [waluta, bank](TDmQORKontoBankowe& r) {
                r.UstawBankId(bank);
                r.UstawNazwe(u"Rachunek sklepu"_s);
                r.UstawNumer(u"61109010140000071219812874"_s);
                r.UstawWalId(waluta);
                r.UstawDomyslne(true);
            });
        });
        dodaj("TDmQORFormaPlatnosciKASIX", [&] {
            Zapisz<TDmQORFormaPlatnosciKASIX>(w, [](TDmQORFormaPlatnosciKASIX& r) { r.UstawNazwe(u"Karta"_s); });
        });
    }
};

TRELVO_NA_OBU_SILNIKACH(ZapisKartBezZmian);

// Each card of the table opened on a stored record, every page looked at, F2 and Yes to what it asks: the card
// closes saved, or refuses a seed record its rules refuse, and the database holds what it held, but for what
// the save sets of itself.
TEST_P(ZapisKartBezZmian, EveryStoredRecordsCardSavedAtOnceWritesNothingNotTyped)
{
    TQORBazaDanych& baza = *FOkno->Wykazy->PodajBazeDanych();
    std::set<std::string> karty;
    std::vector<TKartaZasiewu> doZapisu = KartyZasiewu();
    // The records no list of the table reads: the seed's till (its list reads another kind of device), its
    // shop's user, its recipe, and a barcode definition.
    const auto wczytany = [&]<class T>(T*, const char* nazwa, const QString& sql) {
        auto rekord = TDmQORWDBase::Utworz<T>(nullptr, FOkno->Wykazy.get());
        const int id = baza.GetPolaczenie().PierwszyWiersz(sql, {}).value(0).toInt();
        ASSERT_GT(id, 0) << nazwa;
        rekord->Wczytaj(id);
        doZapisu.push_back({nazwa, typeid(T), TModulRekordu(rekord.release()), false});
    };
    wczytany(static_cast<TDmQORKasa*>(nullptr), "the seed's till stored", u"select min(KasaId) from Kasa"_s);
    wczytany(static_cast<TDmQORUzNaSklep*>(nullptr), "the seed's shop user stored",
             u"select min(UzNSId) from UzNaSklep"_s);
    wczytany(static_cast<TDmQORWzorzec*>(nullptr), "the seed's recipe stored", u"select min(WzId) from Wzorzec"_s);
    BudowyModulow::Zapisz<TDmQORDefinicjaKodu>(*FOkno->Wykazy, [](TDmQORDefinicjaKodu& r) {
        r.UstawNazwe(u"Kod sklepowy"_s);
        r.DodajSkladnik(0, 13);
    });
    wczytany(static_cast<TDmQORDefinicjaKodu*>(nullptr), "a barcode definition stored",
             u"select min(DKId) from DefinicjaKodu"_s);
    for (TKartaZasiewu& karta : doZapisu) {
        if (karta.Nowy)
            continue;
        SCOPED_TRACE(karta.Nazwa);
        const std::map<QString, QStringList> przed = Wiersze(baza);
        QString klasa;
        bool zamknieta = false;
        QStringList inneOkna;
        QStringList przedKarta;
        QStringList obejrzane;
        Pytania.clear();
        Odpowiedz = TxTools::idYes;
        const bool pokazana = WKarcie(
            [&] { karta.Rekord->Edytuj(); },
            [&](TFmQORWDDlgBase& okno) {
                klasa = QString::fromStdString(BudowyModulow::Nazwa(typeid(okno)));
                // A window the save opens (other than a message box, which Odpowiedz answers) is left.
                QTimer straz;
                straz.setInterval(5);
                QObject::connect(&straz, &QTimer::timeout, [&] {
                    QWidget* m = QApplication::activeModalWidget();
                    if (auto* d = qobject_cast<QDialog*>(m); d != nullptr && d != &okno) {
                        inneOkna << d->windowTitle();
                        d->reject();
                    }
                });
                straz.start();
                obejrzane = ObejrzyjStrony(okno, [] {});
                Klawisz(okno, Qt::Key_F2);
                straz.stop();
                zamknieta = !okno.isVisible();
                if (!zamknieta)
                    okno.QDialog::done(2);
            },
            przedKarta);
        if (!pokazana) {
            ADD_FAILURE() << "the card did not show";
            continue;
        }
        karty.insert(klasa.toStdString());
        const std::string pytania = Pytania.join(u" | "_s).toStdString();
        SCOPED_TRACE("pages looked at: " + obejrzane.join(u", "_s).toStdString());
        if (const auto odmowa = Odmowy.find(karta.Nazwa); odmowa != Odmowy.end()) {
            EXPECT_FALSE(zamknieta) << klasa.toStdString() << ": saved what its rules refuse";
            EXPECT_TRUE(Pytania.join(u"\n"_s).contains(odmowa->second)) << pytania;
        } else
            EXPECT_TRUE(zamknieta) << klasa.toStdString() << ": F2 did not save; asked: " << pytania;
        EXPECT_TRUE(inneOkna.isEmpty()) << klasa.toStdString() << ": the save opened "
                                        << inneOkna.join(u", "_s).toStdString();
        const QStringList niezapisane = Niezapisane(klasa, przed, Wiersze(baza));
        EXPECT_TRUE(niezapisane.isEmpty()) << klasa.toStdString() << " (asked: " << pytania << ") wrote:\n  "
                                           << niezapisane.join(u"\n  "_s).toStdString();
    }
    // The seed stores a record of most kinds: a table that reached only a few would prove little.
    EXPECT_GE(karty.size(), RodzajeOkien::Formularzy().size() / 2);
}

} // namespace
