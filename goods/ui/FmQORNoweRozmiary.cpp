/*
 * Gathers what new sizes of an article have in common: parameter values and a fragment of the
 * name. The constructor creates Kategoria and Towary but loads no category itself.
 * DostosujKontrolke then builds the parameter panel from Kategoria, leaving out the size, and puts
 * starting values into row 0 of Towary. The panel reads and writes that row through two callbacks,
 * while the name fragment reaches Fragment only when its editor is accepted. The results stay in
 * these members for the caller to read after the modal result.
 */
#include "goods/ui/FmQORNoweRozmiary.h"

#include "framework/ui/FmQORParametr.h"
#include "framework/ui/FmQORParametry.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORKategoria.h"
#include "goods/DmQORListaParametrow.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORParametr.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORNoweRozmiary_detail
{

const QString Sekcja = u"QorWyDok_FmQorNwR"_s;

QString Tekst(const char* id, const QString& domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), domyslny);
}

QLabel* Panel(QWidget* rodzic, const char* nazwa, const QSize& rozmiar)
{
    auto* p = new QLabel(rodzic);
    p->setObjectName(QString::fromLatin1(nazwa));
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    p->setMinimumSize(rozmiar);
    return p;
}

QLabel* Etykieta(QWidget* rodzic, const char* nazwa, const QString& tekst)
{
    auto* e = new QLabel(tekst, rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    return e;
}

} // namespace FmQORNoweRozmiary_detail

namespace fnr = FmQORNoweRozmiary_detail;

// Artykul and Wykazy are borrowed: the destructor does not free them, so both must outlive the
// window.
TFmQORNoweRozmiary::TFmQORNoweRozmiary(QWidget* owner, TDmQORArtykul* artykul, TDmQORWDWykazy* wykazy)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy), Artykul(artykul)
{
    setObjectName(u"FmQORNoweRozmiary"_s);
    setWindowTitle(fnr::Tekst("Caption", u"Dodaj rozmiary artykułu (etap 1/2)"_s));
    QWidget* o = PodajObszar();
    auto* panWszystko = new QWidget(o);
    panWszystko->setObjectName(u"PanWszystko"_s);
    // Laid out rather than placed, so that no text is cut with a font larger than the design's.
    auto* siatka = new QGridLayout(panWszystko);
    siatka->setContentsMargins(8, 4, 13, 4);
    siatka->setHorizontalSpacing(6);
    siatka->setVerticalSpacing(3);
    siatka->addWidget(
        fnr::Etykieta(panWszystko, "LblKategoria", fnr::Tekst("LblKategCaption", u"Kategoria:"_s)), 0, 0);
    PanKategoria = fnr::Panel(panWszystko, "PanKategoria", QSize(537, 25));
    siatka->addWidget(PanKategoria, 0, 1);
    siatka->addWidget(
        fnr::Etykieta(panWszystko, "LblProducent", fnr::Tekst("LblProduCaption", u"Producent:"_s)), 1, 0);
    PanProducent = fnr::Panel(panWszystko, "PanProducent", QSize(537, 25));
    siatka->addWidget(PanProducent, 1, 1);
    siatka->addWidget(
        fnr::Etykieta(panWszystko, "LblParametry", fnr::Tekst("LblParamCaption", u"Parametry:"_s)), 2, 0,
        Qt::AlignTop);
    auto* panParametry = new QFrame(panWszystko);
    panParametry->setObjectName(u"PanParametry"_s);
    panParametry->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panParametry->setMinimumSize(537, 177);
    PanParametry = panParametry;
    siatka->addWidget(panParametry, 2, 1);
    auto* nazwa = new QHBoxLayout();
    nazwa->setSpacing(3);
    nazwa->addWidget(
        fnr::Etykieta(panWszystko, "LblNazwa1", fnr::Tekst("LblNazwaCaption", u"Tworzenie nazwy:"_s)));
    EdArtNazwa = new QLineEdit(panWszystko);
    EdArtNazwa->setObjectName(u"EdArtNazwa"_s);
    EdArtNazwa->setMinimumWidth(257);
    EdArtNazwa->setReadOnly(true);
    // The article name is for display only: it takes no focus, and the button colour marks it off
    // from the fragment the user types beside it.
    EdArtNazwa->setFocusPolicy(Qt::NoFocus);
    QPalette tlo = EdArtNazwa->palette();
    tlo.setColor(QPalette::Base, tlo.color(QPalette::Button));
    EdArtNazwa->setPalette(tlo);
    nazwa->addWidget(EdArtNazwa, 1);
    nazwa->addWidget(fnr::Etykieta(panWszystko, "LblNazwa2", u"+"_s));
    EdFragment = new QLineEdit(panWszystko);
    EdFragment->setObjectName(u"EdFragment"_s);
    EdFragment->setMinimumWidth(137);
    EdFragment->setMaxLength(120);
    PowiazZmiane(EdFragment);
    nazwa->addWidget(EdFragment);
    nazwa->addWidget(fnr::Etykieta(panWszystko, "LblNazwa3", u"+"_s));
    PanRozmiar = fnr::Panel(panWszystko, "PanRozmiar", QSize(65, 25));
    PanRozmiar->setText(fnr::Tekst("PanRozmiCaption", u"<rozmiar>"_s));
    // Measured after setText, because a translated caption may need more room: a hint of 80 gives
    // a width of 86, a hint of 40 stays at 65.
    PanRozmiar->setMinimumWidth(std::max(65, PanRozmiar->sizeHint().width() + 6));
    nazwa->addWidget(PanRozmiar);
    siatka->addLayout(nazwa, 3, 0, 1, 2);
    auto* uklad = new QVBoxLayout(o);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(panWszystko);

    StatBar->AddButton(u"OK"_s, u"Dalej"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    PrzetlumaczPrzyciski(fnr::Sekcja, {{"PrevCtrl", "StatBarButtons1Text_00001"},
                                       {"NextCtrl", "StatBarButtons1Text_00002"},
                                       {"Enter", "StatBarButtons1Text_00003"},
                                       {"CtrlEnter", "StatBarButtons1Text_00004"},
                                       {"OK", "StatBarButtons1Text_00005"},
                                       {"Anuluj", "StatBarButtons1Text_00006"}});
    UstawRamkeStala();

    Parametry = new TFmQORParametry(nullptr);
    Parametry->setParent(PanParametry);
    auto* ukladParametrow = new QVBoxLayout(PanParametry);
    ukladParametrow->setContentsMargins(2, 2, 2, 2);
    ukladParametrow->addWidget(Parametry);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    Parametry->setVisible(true);
    Kategoria = TDmQORWDBase::Utworz<TDmQORKategoria>(nullptr, Wykazy);
    Towary = TDmQORWDBase::Utworz<TDmQORListaTowarow>(nullptr, true, Wykazy);
    // DostosujKontrolke needs a row 0 in this list before it can set up the parameter panel.
    Towary->OtworzPusta();
}

// Parametry is deleted by hand because, left to Qt, it would go only in the base class destructor,
// after this class's members are gone. Deleting it also takes it off its parent's list of
// children, so it is not freed twice.
TFmQORNoweRozmiary::~TFmQORNoweRozmiary()
{
    Towary.reset();
    delete Parametry;
    Kategoria.reset();
}

// Moves the list to row 0 as a side effect, so a loop over Towary that calls this must set its own
// position again.
TDmQORTowar* TFmQORNoweRozmiary::PodajPierwszyTowar()
{
    Towary->UstawPozycje(0);
    return static_cast<TDmQORTowar*>(Towary->PodajElement());
}

void TFmQORNoweRozmiary::PodajWartoscParametru(TFmQORParametry*, int parId, int& wartosc)
{
    wartosc = PodajPierwszyTowar()->PodajWartoscParametru(parId);
}

// Writes straight into the goods record, so a change in the panel takes effect before OK and is
// not undone by Anuluj.
void TFmQORNoweRozmiary::UstawWartoscParametru(TFmQORParametry*, int parId, int wartosc)
{
    PodajPierwszyTowar()->UstawWartoscParametru(parId, wartosc);
}

void TFmQORNoweRozmiary::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdFragment)
        Fragment = EdFragment->text().trimmed();
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

// Rebuilds the parameter panel only if the category's parameters have changed, otherwise just
// refreshes the values shown. The base class is called for each control, those handled here
// included.
void TFmQORNoweRozmiary::DostosujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == Parametry) {
        TDmQORParametr* rozmiar = Kategoria->PodajRekordParametruRozmiaru();
        // With no size parameter the id is -1, meant to match no parameter, so none is left out.
        const int rozmiarId = rozmiar != nullptr ? rozmiar->PodajId() : -1;
        TDmQORListaParametrow& lista = *Kategoria->PodajListeParametrow();
        QList<int> oczekiwane;
        for (int i = 0; i < lista.PodajIlosc(); ++i) {
            lista.UstawPozycje(i);
            if (lista.PodajId() != rozmiarId)
                oczekiwane << lista.PodajId();
        }
        bool odbuduj = Parametry->PodajLiczbeParametrow() != oczekiwane.size();
        // The counts are compared first, which keeps k within the panel's own parameters. The same
        // ids in another order also cause a rebuild.
        for (int k = 0; !odbuduj && k < oczekiwane.size(); ++k)
            odbuduj = Parametry->PodajParametr(k)->IdParametru != oczekiwane[k];
        // The callbacks are detached during the rebuild, so that a half-built panel can neither
        // read nor write the goods record through them.
        Parametry->OnPodajWartosc = nullptr;
        Parametry->OnUstawWartosc = nullptr;
        if (odbuduj) {
            // Remembered before the parameters are removed, so that the same position can be shown
            // again afterwards.
            const int aktywny = Parametry->PodajIndeksAktywnego();
            Parametry->UsunParametry();
            TDmQORTowar& pierwszy = *PodajPierwszyTowar();
            for (int i = 0; i < lista.PodajIlosc(); ++i) {
                lista.UstawPozycje(i);
                const int parId = lista.PodajId();
                if (parId == rozmiarId)
                    continue;
                int wartosc = 0;
                // A value the goods record already has comes first; the category's default is used
                // only where there is none. A rebuild therefore keeps earlier choices for
                // parameters that remain, as long as they are still allowed.
                if (!pierwszy.ZnajdzWartoscParametru(parId, wartosc))
                    wartosc = lista.Query->FieldByName(u"WartDom"_s).GetAsInteger();
                const QString nazwa = lista.PodajNazwe().trimmed();
                if (lista.CzyZakres()) {
                    const int min = lista.PodajWartMin();
                    // std::clamp needs a lower bound no greater than the upper one. A range of 5
                    // to 0 becomes 5 to 5, while in a range of 1 to 10 a value of 12 is stored as
                    // 10.
                    const int max = std::max(min, lista.PodajWartMax());
                    pierwszy.UstawWartoscParametru(parId, std::clamp(wartosc, min, max));
                    Parametry->DodajParametrZakresu(parId, nazwa, min, max);
                    continue;
                }
                auto* parametr = static_cast<TDmQORParametr*>(lista.PodajElement());
                QList<int> wartosci;
                QStringList teksty;
                for (int w = 0; w < parametr->PodajLiczbeWartosci(); ++w) {
                    const int numer = parametr->PodajWartosc(w);
                    // A number that occurs twice is listed once, with its first text. Skipping
                    // both appends keeps wartosci and teksty in step, index for index.
                    if (wartosci.contains(numer))
                        continue;
                    wartosci << numer;
                    teksty << parametr->PodajTekstWartosci(w);
                }
                // A value not on the list gives way to the smallest number, not the first: with 3,
                // 1, 2 on the list, 7 becomes 1. An empty list leaves the value as it is.
                if (!wartosci.isEmpty() && !wartosci.contains(wartosc))
                    wartosc = *std::min_element(wartosci.begin(), wartosci.end());
                // Stored here so that the record holds an allowed value even if the user never
                // touches this parameter.
                pierwszy.UstawWartoscParametru(parId, wartosc);
                Parametry->DodajParametrListy(parId, nazwa, wartosci, teksty);
            }
            Parametry->PokazParametr(aktywny);
            Parametry->UlozParametry(false);
        }
        // Attached again on both paths, rebuilt or not, and before OdswiezParametry, so that the
        // refresh can fetch its values from the goods record.
        Parametry->OnPodajWartosc = [this](TFmQORParametry* p, int id, int& w) {
            PodajWartoscParametru(p, id, w);
        };
        Parametry->OnUstawWartosc = [this](TFmQORParametry* p, int id, int w) {
            UstawWartoscParametru(p, id, w);
        };
        Parametry->OdswiezParametry();
    } else if (kontrolka == EdFragment) {
        // The article name has no branch of its own, so it is renewed together with the fragment.
        EdArtNazwa->setText(Artykul->PodajNazwe());
        EdFragment->setText(Fragment);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

// Closes with 1 for OK and 2 for Anuluj. Only OK takes in the controls first, so on Anuluj a
// fragment typed but not yet accepted does not reach Fragment.
bool TFmQORNoweRozmiary::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone, bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s) || przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        const bool ok = przycisk->HasName(u"OK"_s);
        if (ok)
            AkceptujWszystkieKontrolki();
        UstawWynikModalny(ok ? 1 : 2);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}
