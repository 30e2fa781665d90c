// The crawl's seed, loaded and opened as the program does it: a stored record's card, every page looked at and
// nothing typed, saved with F2, its questions answered Yes, writes nothing a clerk did not type. Every row of
// every table (the record's, its notes, codes, prices, stock, change stamps and registrations) stays as it
// was, but for what the card's save itself sets on every save, listed below. Both engines, offscreen.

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
    ZapisKartBezZmian() : TKartyZasiewuCrawl(true) {}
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
    for (TKartaZasiewu& karta : KartyPozaListami())
        doZapisu.push_back(std::move(karta));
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
        if (const auto odmowa = OdmowyZasiewu().find(karta.Nazwa); odmowa != OdmowyZasiewu().end()) {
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
