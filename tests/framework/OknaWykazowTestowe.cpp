/*
 * Gives a list window a small table of units to work on, so that tests can follow its loading,
 * sorting, adding, cloning, deleting and printing. The list builds its statement from the sort and
 * filter fields it inherits, and its elements are edited by a window that saves at once under a
 * name planned in a static field. The list and the window also record what the base classes ask of
 * them, for the tests to read back. Zarejestruj ties both windows to their data classes.
 */
#include "tests/framework/OknaWykazowTestowe.h"

#include "platform/korvel/KMQuery.h"
#include "platform/korvel/ui/MDataGrid.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORFiltrKontekstowy.h"
#include "platform/qordb/QORPorownanieTekstow.h"

#include <QThread>

namespace OknaWykazowTestowe
{

void DodajJednostki(TQORBazaDanych& baza, const QStringList& nazwy)
{
    // Binding the name as a parameter lets it hold an apostrophe without breaking the statement.
    for (const QString& n : nazwy)
        baza.ExecSQL(QStringLiteral("insert into TestJm (Nazwa, Precyzja) values (:N, 2)"),
                     {{QStringLiteral("N"), n}});
}

TDmListaJmWykazu::TDmListaJmWykazu(QObject* owner, TQORBazaDanych* baza) : TDmTestListaJm(owner, baza) {}

void TDmListaJmWykazu::UtworzZapytanie()
{
    // Counted before the statement is built, so a load that then fails on the missing table counts
    // too.
    ++IleWczytan;
    const QString pole =
        PoleSortowania.trimmed().isEmpty() ? QStringLiteral("JMId") : PoleSortowania.trimmed();
    // Only Nazwa, in any letter case, sorts by name; every other field falls back to JMId, so the
    // text of PoleSortowania never gets into the SQL.
    const QString kolumna =
        pole.compare(QStringLiteral("Nazwa"), Qt::CaseInsensitive) == 0
            ? TQORPorownanieTekstow::WyrazenieSortowania(*PodajBazeDanych(), QStringLiteral("Nazwa"))
            : QStringLiteral("JMId");
    const QString kierunek = Rosnaco ? QStringLiteral(" asc") : QStringLiteral(" desc");
    QString sql = QStringLiteral("select JMId, Nazwa from %1\r\n")
                      .arg(BlednaTabela ? QStringLiteral("BrakTabeli") : QStringLiteral("TestJm"));
    // The filter conditions must go in before the order by is appended, as SQL takes them in that
    // order.
    TQORFiltrKontekstowy::DodajWarunkiSQL(FiltryKontekstowe, sql, true, *PolaTekstowe, *PolaLiczbowe);
    // JMId as the second key gives units of equal names a fixed order.
    Query->SetSQL(sql + QStringLiteral("order by %1%2, JMId").arg(kolumna, kierunek));
}

TDmQORWDBase::TModul<TDmQORElement> TDmListaJmWykazu::UtworzElement(TDmQORElement* wzor)
{
    auto element = Utworz<TDmJmWykazu>(nullptr, PodajBazeDanych());
    // With a pattern the new element is a clone: "kg" becomes "kg kopia". The pattern must be a
    // TDmJmWykazu, as the cast does not check it.
    if (wzor != nullptr)
        element->UstawNazwe(static_cast<TDmJmWykazu*>(wzor)->PodajNazwe() + QStringLiteral(" kopia"));
    return element;
}

void TDmListaJmWykazu::UsunElement(int id)
{
    PodajBazeDanych()->ExecSQL(QStringLiteral("delete from TestJm where JMId = :Id"),
                               {{QStringLiteral("Id"), id}});
}

TFmJmWykazu::TFmJmWykazu(QWidget* owner, TDmQORListaElementow* lista, int tryb)
    : TFmQORWykazZwykly(owner, lista, tryb)
{
    // The section names repeat the columns the list's statement selects.
    Header->GetSections().Add(QStringLiteral("JMId"), QStringLiteral("Identyfikator"), 100);
    Header->GetSections().Add(QStringLiteral("Nazwa"), QStringLiteral("Nazwa jednostki"), 200);
}

void TFmJmWykazu::UstawTytulOkna(bool wczytano)
{
    setWindowTitle(wczytano
                       ? QStringLiteral("Jednostki miary (znaleziono: %1)").arg(PodajListe()->PodajIlosc())
                       : QStringLiteral("Jednostki miary"));
}

bool TFmJmWykazu::CzyKolumnaSzukania(const QString& nazwa)
{
    return nazwa.compare(QStringLiteral("Nazwa"), Qt::CaseInsensitive) == 0;
}

bool TFmJmWykazu::DaneDoWydruku(QString& tytul, QString& podtytul, QString& klucz)
{
    // The base goes first because its title and subtitle are then replaced, while the key stays as
    // the base left it. Its result is dropped: Drukowanie alone decides.
    TFmQORWykazZwykly::DaneDoWydruku(tytul, podtytul, klucz);
    tytul = QStringLiteral("Jednostki");
    podtytul = QStringLiteral("Wykaz jednostek");
    return Drukowanie;
}

void TFmJmWykazu::WczytajDane(TPostep& postep)
{
    // Read before the base loads, so it holds the rows still in the grid when the load begins.
    WierszeWTrakcieWczytania = GrDane->model()->rowCount();
    TFmQORWykazZwykly::WczytajDane(postep);
}

void TFmJmWykazu::DopasujPanelFiltrow()
{
    WatkiDopasowania.append(QThread::currentThread());
    TFmQORWykazZwykly::DopasujPanelFiltrow();
}

namespace
{
// Saves the element under the planned name; no name: cancelled.
class TOknoZapisu : public TOknoEdycjiElementu
{
public:
    explicit TOknoZapisu(TDmJmWykazu& element) : FElement(element) {}
    void UstawBezZapisu(bool) override {}
    void WczytajUstawienia() override {}
    void ZapiszUstawienia() override {}
    void DostosujWszystkieKontrolki() override {}
    bool CzyMoznaEdytowac() override { return true; }
    // Returns at once without a modal loop: 2 for a cancelled edit, with the element untouched,
    // and 1 after a save.
    int ShowModal() override
    {
        if (TDmJmWykazu::NowaNazwa.isEmpty())
            return 2;
        FElement.UstawNazwe(TDmJmWykazu::NowaNazwa);
        FElement.Zapisz();
        return 1;
    }

private:
    TDmJmWykazu& FElement;
};
} // namespace

void Zarejestruj()
{
    TDmQORElement::ZarejestrujFormularz<TDmJmWykazu>([](TDmQORElement& element) {
        return std::make_unique<TOknoZapisu>(static_cast<TDmJmWykazu&>(element));
    });
    ZarejestrujOknoWykazu<TDmListaJmWykazu, TFmJmWykazu>();
}

} // namespace OknaWykazowTestowe
