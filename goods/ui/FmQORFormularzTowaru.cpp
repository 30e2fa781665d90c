/*
 * Runs the edit card of one goods record. The constructor reads the settings, builds the controls,
 * fills the pick lists and notes the opening prices; DostosujWszystkieKontrolki then brings the
 * controls in line with the record. On its first run that method swaps the promotional prices in
 * the record for the regular ones, and OddajCenyPromocyjne must swap them back before the goods is
 * used elsewhere, at the latest in the destructor. CzyCenyZamienione guards this pair. Work that
 * has to wait for the end of a click or page change is posted and done later, and the window keeps
 * a fixed size that is measured again when its layout changes.
 */
#include "goods/ui/FmQORFormularzTowaru.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORKontrolaCentralna.h"
#include "framework/QORStawkiVat.h"
#include "framework/StawkaVat.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/DmQORListaKontrahentow.h"
#include "goods/DmQORArtykul.h"
#include "goods/DmQORAsortyment.h"
#include "contractors/DmQORKraj.h"
#include "goods/GrupyGTU.h"
#include "goods/DmQORListaAsortymentow.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "contractors/DmQORListaKrajow.h"
#include "goods/DmQORListaMagazynow.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORListaKategorii.h"
#include "goods/DmQORListaKodowWazonych.h"
#include "goods/DmQORListaTowarow.h"
#include "goods/DmQORMagazyn.h"
#include "goods/DmQORTowar.h"
#include "goods/PolaReplikowane.h"
#include "goods/QORTowStareCeny.h"
#include "goods/ZdjecieTowaru.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/ui/OpuszczenieEdytora.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QStringList>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QSettings>
#include <QLayout>
#include <QTabWidget>
#include <algorithm>
#include <functional>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace
{

// The card's own posted message: the focus onto a newly chosen page.
constexpr int FokusNaStronie = 1427;
// As wide as the row of its tabs with every option that adds a page on (at 96 dpi).
constexpr int SzerokoscKarty = 1048;

// Event type is QEvent::User plus the card's own number, so 1427 becomes type 2427. The receiver
// recognises the message by its class, so a foreign event that happens to use the same type is not
// mistaken for it.
class TKomunikatKarty : public QEvent
{
public:
    TKomunikatKarty(int numer, int wiersz)
        : QEvent(static_cast<QEvent::Type>(QEvent::User + numer)), Numer(numer), Wiersz(wiersz) {}
    int Numer;
    int Wiersz;
};

// A missing dictionary set or a missing parameter counts as switched off; a value other than 0
// counts as on.
bool Parametr(TDmQORWDWykazy* wykazy, int numer)
{
    TMCfgParam* p = wykazy != nullptr ? wykazy->PodajParametr(numer, false) : nullptr;
    return p != nullptr && p->GetAsInteger() != 0;
}

// A parameter that does not exist reads as 0, so the caller cannot tell it from one set to 0.
int ParametrLiczba(TDmQORWDWykazy* wykazy, int numer)
{
    TMCfgParam* p = wykazy != nullptr ? wykazy->PodajParametr(numer, false) : nullptr;
    return p != nullptr ? p->GetAsInteger() : 0;
}

constexpr int MinimumSplitera = 70;
constexpr int SzerokoscSplitera = 4;

// Drags of the name row's splitter with the left button held, handed on as the splitter's new left edge.
class TPrzeciaganieSplittera : public QObject
{
public:
    // The splitter becomes the Qt parent of this filter and deletes it, which is why the card
    // creates it with a bare `new` and keeps no pointer.
    TPrzeciaganieSplittera(QWidget* splitter, std::function<void(int x)> przesun)
        : QObject(splitter), FSplitter(splitter), FPrzesun(std::move(przesun))
    {
        splitter->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        const auto typ = zdarzenie->type();
        if (obiekt == FSplitter && (typ == QEvent::MouseButtonPress || typ == QEvent::MouseMove)) {
            auto* m = static_cast<QMouseEvent*>(zdarzenie);
            // The press remembers where inside the splitter it was gripped, so that the edge does
            // not jump to the cursor. Gripped at 2 with the splitter at 250, a move to local 12 is
            // 262 in the parent and gives a new edge of 260. The edge is computed afresh from the
            // parent's coordinates on every move, so errors do not add up.
            if (typ == QEvent::MouseButtonPress && m->button() == Qt::LeftButton)
                FChwyt = m->position().toPoint().x();
            else if (typ == QEvent::MouseMove && (m->buttons() & Qt::LeftButton))
                FPrzesun(FSplitter->mapToParent(m->position().toPoint()).x() - FChwyt);
            // Presses and moves end here whatever the button; releases and other events take the
            // normal way.
            return true;
        }
        return QObject::eventFilter(obiekt, zdarzenie);
    }

private:
    QWidget* FSplitter;
    std::function<void(int x)> FPrzesun;
    int FChwyt = 0;
};
} // namespace

// `towar` must not be null, as FFakty is built from it before the body runs. The order inside
// matters: the settings come before the rules built from them, and the controls before the code
// that looks them up by name.
TFmQORFormularzTowaru::TFmQORFormularzTowaru(QWidget* owner, TDmQORTowar* towar)
    : TFmQORFormularzElementu(owner, towar), ZywyTowar(towar), FFakty(*towar)
{
    setObjectName(u"FmQORFormularzTowaru"_s);
    FUstawienia = WczytajUstawieniaEdycjiTowaru(*towar);
    FReguly = std::make_unique<TRegulyEdycjiTowaru>(FFakty, FUstawienia);
    UtworzKontrolki();
    PodlaczObslugeKodowIPrzyciskow();
    new TPrzeciaganieSplittera(SplitNazwa, [this](int x) { PrzesunSplitterNazwy(x); });

    TDmQORWDWykazy* wykazy = towar->PodajWykazy();
    // The session may have begun before another program's upgrade brought the lots: each card asks again
    // while the kept answer is no, so that its lots key comes without a restart.
    if (wykazy != nullptr)
        wykazy->CzyPracaZPartiami(true);
    // Permission 270 is enough by itself; without it, a non-zero mode of replicated field 32 also
    // brings the e-shop row onto the card.
    CzyPokazacSklepInternetowy = towar->PodajBazeDanych()->GetUprawnienia().Contains(270) ||
                                 (wykazy != nullptr && TrybPolaReplikowanego(*wykazy, 32) != 0);
    ListaJednostek = TDmQORWDBase::Utworz<TDmQORListaJednostek>(nullptr, false, wykazy);
    ListaKategorii = TDmQORWDBase::Utworz<TDmQORListaKategorii>(nullptr, false, wykazy);
    ListaGrupAkcyzowych = TDmQORWDBase::Utworz<TDmQORListaGrupAkcyzowych>(nullptr, false, wykazy);
    StawkiVat = std::make_unique<TQORStawkiVat>();
    TowarPowiazany = TDmQORWDBase::Utworz<TDmQORTowar>(nullptr, wykazy);
    Magazyn = TDmQORWDBase::Utworz<TDmQORMagazyn>(nullptr, wykazy);
    Producent = TDmQORWDBase::Utworz<TDmQORKontrahent>(nullptr, wykazy);
    KrajPochodzenia = TDmQORWDBase::Utworz<TDmQORKraj>(nullptr, wykazy);

    CzyDaneLogistyczne = Parametr(wykazy, 44);
    CzyCenyBrutto = Parametr(wykazy, 0);
    CzyBlokadaSkrotu = Parametr(wykazy, 37);
    CzyBlokadaStawki = Parametr(wykazy, 38);
    CzyBlokadaKodu = true;
    CzySprzedazUbytki = Parametr(wykazy, 233);
    CzyArtykuly = Parametr(wykazy, 67);
    NrOpisuKompletu = ParametrLiczba(wykazy, 56);
    CzyAkcyzaBezGrupy = Parametr(wykazy, 80);
    CzyOplataCukrowa = Parametr(wykazy, 98);
    CzyCentralaZarzadzaTowarami = FUstawienia.CzyCentralaZarzadzaTowarami;
    CzyBazaSklepu = FUstawienia.CzyBazaSklepu;
    CzyWymuszacCeneZak = Parametr(wykazy, 22);
    CzyWymuszacMarze = Parametr(wykazy, 23);
    CzyWysylanyNaSklepInternetowy = towar->PodajWysylacNaSklepInternetowy();

    // Wholesale and night rows are margins when every sale price follows the purchase price.
    const bool odCenyZak = towar->PodajKonfiguracje().CenyOdCenyZak;
    // A label that is not on the card is skipped. The two wordings have separate text ids, so a
    // translation can differ between a margin and a discount.
    auto podpis = [this](const char* nazwa, const char* id, const char* tekst) {
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(nazwa)))
            l->setText(Tekst(id, tekst));
    };
    if (odCenyZak) {
        podpis("LblHurtRabat", "LblHurtRCaption_00002", "Marża hurtowa:");
        podpis("LblHurtRabatEfektywny1", "LblHurtRCaption_00003", "( rzeczywista:");
        podpis("LblNocNarzut", "LblNocNaCaption_00002", "Marża nocna:");
        podpis("LblNocNarzutEfektywny1", "LblNocNaCaption_00003", "( rzeczywista:");
    } else {
        podpis("LblHurtRabat", "LblHurtRCaption_00004", "Rabat hurtowy:");
        podpis("LblHurtRabatEfektywny1", "LblHurtRCaption_00005", "( rzeczywisty:");
        podpis("LblNocNarzut", "LblNocNaCaption_00004", "Narzut nocny:");
        podpis("LblNocNarzutEfektywny1", "LblNocNaCaption_00005", "( rzeczywisty:");
    }

    // For a new goods the margins button is a switch: down, the prices follow the assortment. It starts as
    // the record says, so a caller that fills the goods itself (an EDI line) keeps its own prices. Opening
    // the card fills only what the goods leave empty: an import's record without a name comes here with the
    // file's prices, which nobody asked to replace.
    if (CzyPrzelacznikMarzZAsortymentu())
        if (auto* b = K<QAbstractButton>("SbAsortMarza")) {
            b->setCheckable(true);
            b->setChecked(towar->MarzeZAsortymentu);
            // A negative assortment id means that none is chosen, so there is nothing to take
            // margins from.
            if (towar->MarzeZAsortymentu && towar->PodajAsId() >= 0)
                towar->UstawWgAsortymentu(true);
        }

    const bool subsys = Parametr(wykazy, 78);
    FWierszSubsys->setVisible(subsys);
    // The row on the card and the column in the list of additional codes follow the same
    // parameter, so they appear and vanish together.
    if (TMSection* s = HdDodKody->GetSections().Find(u"SubsysKoduDod"_s))
        s->SetVisible(subsys);
    FWierszSklepu->setVisible(CzyPokazacSklepInternetowy);

    // Filling the units and categories can change the goods itself: a unit or category that is not
    // on its list is reset to -1.
    WypelnijListeJednostek();
    WypelnijListeKategorii();
    WczytajGrupyAkcyzowe();

    StawkiVat->WczytajZBazy(*towar->PodajBazeDanych());
    // The goods may carry a rate that the database no longer lists. It is added before the combo
    // is filled, so that the goods' own rate can be chosen and shown there.
    if (towar->CzyUstawionaStawka())
        StawkiVat->DodajStawke(towar->PodajStawke());
    // A new goods has no stored id to look for, so the database is not asked about it.
    CzyWyslanyNaKasy = !towar->CzyNowy() && CzyTowarJestNaKasach(*towar->PodajBazeDanych(), towar->PodajId());
    auto* stawka = K<QComboBox>("CbStawka");
    for (int i = 0; i < StawkiVat->PodajLiczbe(); ++i)
        stawka->addItem(FormatujStawkeVat(StawkiVat->PodajStawke(i), true));
    auto* gtu = K<QComboBox>("CbGrupaGTU");
    // "brak" goes in ahead of the codes, so index 0, selected below, stands for no group.
    QStringList grupyGTU{u"brak"_s};
    PodajKodyGTU(&grupyGTU);
    gtu->addItems(grupyGTU);
    gtu->setCurrentIndex(0);
    auto* skladowanie = K<QComboBox>("CbSkladowanie");
    // Entry i is named after value i, here and in the two lists that follow, so the position in
    // the combo equals the value. Adding an entry in front or sorting the combo would break that
    // match.
    for (int i = 0; i <= 2; ++i)
        skladowanie->addItem(NazwaSkladowania(i));
    auto* status = K<QComboBox>("CbStatusDoZam");
    for (int i = 0; i <= 3; ++i)
        status->addItem(NazwaStatusuZam(i, false));
    auto* ukryj = K<QComboBox>("CbUkrycNaKasie");
    for (int i = 0; i <= 2; ++i)
        ukryj->addItem(NazwaUkryciaNaKasie(i));
    auto* partie = K<QComboBox>("CbObslugaPartii");
    partie->clear();
    ProfileObslugiPartii = WczytajProfilePrtMag(*towar->PodajWykazy());
    // No profiles at all means that the label and the combo are hidden together; otherwise the
    // entries follow the order of the profiles.
    K("LblObslugaPartii")->setVisible(ProfileObslugiPartii != nullptr);
    partie->setVisible(ProfileObslugiPartii != nullptr);
    if (ProfileObslugiPartii)
        for (const auto& profil : *ProfileObslugiPartii)
            partie->addItem(profil->Nazwa);

    // Taken after the assortment may have filled empty prices above, so what it filled belongs to
    // the opening state and does not look like a later change.
    CenaDetPrzyOtwarciu = towar->PodajCeneDet();
    CenaHurtPrzyOtwarciu = towar->PodajCeneHurt();
    CenaDodPrzyOtwarciu = towar->PodajCeneDod();
    CenaNocPrzyOtwarciu = towar->PodajCeneNoc();
    StawkaPrzyOtwarciu = towar->PodajStawke();

    // A new goods takes the kind its user may create.
    if (towar->CzyNowy()) {
        const bool towary = CzyWolnoBezZnacznikaNWTW(wykazy, towar->PodajSpecjalneBlokadyWSklepie());
        const bool prasa = CzyWolnoBezZnacznikaNWPR(wykazy, towar->PodajSpecjalneBlokadyWSklepie());
        const bool jestPrasa = towar->PodajTypTowaru() == 0 && towar->PodajSledzPartii() == 1;
        // With both kinds allowed the record keeps its kind, and with neither allowed it does too,
        // as no branch below applies. Allowed only ordinary goods, a press title (type 0, tracking
        // 1) drops to tracking 0; allowed only press, anything else becomes type 0 with tracking
        // 1.
        if (!(towary && prasa)) {
            if (towary && jestPrasa) {
                towar->UstawSledzPartii(0);
            } else if (prasa && !jestPrasa) {
                towar->UstawTypTowaru(0);
                towar->UstawSledzPartii(1);
            }
        }
    }
    PolaczAkcjeKarty();
    // New goods may start as a novelty; the record takes it as if the user had ticked the box.
    if (towar->CzyNowy() && towar->PodajTypTowaru() != 2 && ParametrLiczba(wykazy, 86) == 1)
        if (auto* nowosc = K<QCheckBox>("CbNowosc")) {
            nowosc->setChecked(true);
            ZmianaKontrolki(nowosc);
        }
    UstawWysokosc();
}

TFmQORFormularzTowaru::~TFmQORFormularzTowaru()
{
    // A control losing the focus while the window goes must not hand its text to a card half destroyed.
    AktualizacjaKontrolek = true;
    // Hiding the window moves the focus and makes editors emit signals, so the children's
    // connections to the card are cut before hide().
    for (QWidget* w : findChildren<QWidget*>())
        disconnect(w, nullptr, this, nullptr);
    // Editors ask the card for their texts when they lose the focus: the window goes while the card is whole.
    hide();
    // The goods can outlive its card and must get its promotional prices back. If it is already
    // gone there is nothing to restore, and if the prices were handed back earlier the call does
    // nothing.
    if (ZywyTowar)
        OddajCenyPromocyjne();
}

void TFmQORFormularzTowaru::Zarejestruj()
{
    // The cast holds because the factory is registered for TDmQORTowar alone. The window gets no
    // parent widget; the returned unique_ptr owns it.
    TDmQORElement::ZarejestrujFormularz<TDmQORTowar>([](TDmQORElement& element) {
        return std::unique_ptr<TOknoEdycjiElementu>(
            new TFmQORFormularzTowaru(nullptr, static_cast<TDmQORTowar*>(&element)));
    });
}

// The cast is unchecked and relies on the constructor, which accepts nothing but a TDmQORTowar as
// the edited element.
TDmQORTowar& TFmQORFormularzTowaru::PodajTowar() const
{
    return *static_cast<TDmQORTowar*>(Element);
}

void TFmQORFormularzTowaru::UstawWysokosc()
{
    // Rows hidden at construction (Subsys, e-shop) make the window lower by their pitch. The bar holds more
    // buttons than the card is wide: they wrap onto further rows, which make the card higher.
    PodajObszar()->layout()->activate();
    layout()->activate();
    // The wrapping bar makes the height depend on the width, so the layout is asked for its height
    // at the fixed width; sizeHint() serves a layout without that dependence.
    const int wysokosc =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(SzerokoscKarty) : sizeHint().height();
    // Resizing can cause another LayoutRequest, and event() answers that by calling this method
    // again. Doing nothing when the size already fits ends the circle. Comparing the minimum with
    // the maximum catches a window that has the right size but is not yet fixed.
    if (size() != QSize(SzerokoscKarty, wysokosc) || minimumSize() != maximumSize())
        setFixedSize(SzerokoscKarty, wysokosc);
}

// --- name row ---


void TFmQORFormularzTowaru::UlozArtykul(int szerokoscArtykulu)
{
    const int szerokosc = PanOpis->width();
    const int wysokosc = PanOpis->height();
    const int m = MinimumSplitera + 1;
    // Keeps both parts usable and also corrects a remembered width that no longer fits. In a row
    // 600 wide, 20 becomes 71 and 590 becomes 529, which leaves 67 for the name after the
    // splitter. In a row too narrow for both parts, the article's minimum wins.
    SzerokoscArtykulu = std::max(m, std::min(szerokoscArtykulu, szerokosc - m));
    QWidget* sbArt = K("SbArtykul");
    QWidget* sbPokaz = K("SbPokazArtykul");
    PanArtykul->setGeometry(0, 0, SzerokoscArtykulu, wysokosc);
    // Laid out from the right edge inwards, as each position depends on the one before. With a
    // panel of 250 and buttons 20 wide, they stand at 230 and 210, and the editor takes the first
    // 210.
    sbPokaz->move(SzerokoscArtykulu - sbPokaz->width(), 0);
    sbArt->move(sbPokaz->x() - sbArt->width(), 0);
    K("EdArtykul")->setGeometry(0, 0, sbArt->x(), wysokosc);
    SplitNazwa->setGeometry(SzerokoscArtykulu, 0, SzerokoscSplitera, wysokosc);
    const int lewa = SzerokoscArtykulu + SzerokoscSplitera;
    PanNazwa->setGeometry(lewa, 0, szerokosc - lewa, wysokosc);
    K("EdNazwa")->setGeometry(0, 0, PanNazwa->width(), wysokosc);
}

void TFmQORFormularzTowaru::PrzesunSplitterNazwy(int x)
{
    // The splitter belongs to mode 2 alone; in the other modes this layout would overwrite the one
    // made by UlozWierszNazwy.
    if (TrybArtykulu == 2)
        UlozArtykul(x);
}

void TFmQORFormularzTowaru::UlozWierszNazwy()
{
    TDmQORTowar& towar = PodajTowar();
    // Mode 0: articles are switched off and the name takes the whole row. Mode 1: the goods has no
    // article (negative id), so just the choosing button stands before the name. Mode 2: article,
    // splitter and name.
    const int tryb = !CzyArtykuly ? 0 : (towar.PodajArtId() < 0 ? 1 : 2);
    auto* edArt = K<QLineEdit>("EdArtykul");
    QWidget* sbArt = K("SbArtykul");
    QWidget* sbPokaz = K("SbPokazArtykul");
    auto* edNazwa = K<QLineEdit>("EdNazwa");
    const int szerokosc = PanOpis->width();
    const int wysokosc = PanOpis->height();
    // The row is laid out again only when the mode changes, so an ordinary refresh leaves a
    // dragged splitter where the user put it.
    if (tryb != TrybArtykulu) {
        // The panel is about to shrink or vanish, so its width is kept for the return to mode 2.
        if (TrybArtykulu == 2)
            SzerokoscArtykulu = PanArtykul->width();
        TrybArtykulu = tryb;
        if (tryb == 2) {
            UlozArtykul(SzerokoscArtykulu);
            PanArtykul->show();
            sbPokaz->show();
            sbArt->show();
            edArt->show();
            SplitNazwa->show();
        } else if (tryb == 1) {
            SplitNazwa->hide();
            PanArtykul->setGeometry(0, 0, sbArt->width(), wysokosc);
            PanArtykul->show();
            sbArt->move(0, 0);
            sbArt->show();
            sbPokaz->hide();
            edArt->hide();
            PanNazwa->setGeometry(sbArt->width(), 0, szerokosc - sbArt->width(), wysokosc);
        } else {
            SplitNazwa->hide();
            PanArtykul->hide();
            PanNazwa->setGeometry(0, 0, szerokosc, wysokosc);
        }
        edNazwa->setGeometry(0, 0, PanNazwa->width(), wysokosc);
    }
    const bool mozna = CzyMoznaZmieniacTowar() && !CzyBlokadaCentrali(TRegulyEdycjiTowaru::bOgolna);
    edNazwa->setEnabled(mozna);
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false while
    // the window is not yet shown, and would disable the button for that reason.
    sbArt->setEnabled(!sbArt->isHidden() && mozna);
    sbPokaz->setEnabled(!sbPokaz->isHidden());
    edArt->setText(tryb == 2 ? towar.PodajNazweArtykulu() : QString());
    if (tryb == 2) {
        const QString artykul = towar.PodajNazweArtykulu();
        // The name is first put together from the article and the Rozmiar kept from the previous
        // pass, and only then split again. In this order a newly chosen article reaches the name
        // while the user's own part survives.
        if (CzyNazwaWgArtykulu)
            towar.UstawNazwe(ZlozNazweTowaru(artykul, Rozmiar));
        Rozmiar = WyodrebnijRozmiar(artykul, towar.PodajNazwe(), CzyNazwaWgArtykulu);
    } else {
        Rozmiar.clear();
        CzyNazwaWgArtykulu = false;
    }
    // When the name follows the article, the editor holds just the part that is added to it, since
    // the article stands alongside. Otherwise it holds the full name, tinted red if an article is
    // set but the name does not follow it.
    edNazwa->setText(CzyNazwaWgArtykulu ? Rozmiar : towar.PodajNazwe());
    edNazwa->setStyleSheet(CzyNazwaWgArtykulu || tryb != 2 ? QString()
                                                           : u"background-color: rgb(255, 231, 231);"_s);
}

void TFmQORFormularzTowaru::WczytajUstawieniaFormularza(const QString& klucz)
{
    TFmQORFormularzElementu::WczytajUstawieniaFormularza(klucz);
    auto rejestr = Ustawienia::Uzytkownika();
    const QVariant v = rejestr->value(Ustawienia::Klucz(klucz) + u"/ArtWidth"_s);
    bool ok = false;
    const int szerokosc = v.toString().trimmed().toInt(&ok);
    // A missing or unreadable entry fails the conversion and leaves the width as it was. The range
    // is not checked here, because UlozArtykul limits it when the row is laid out.
    if (ok)
        SzerokoscArtykulu = szerokosc;
}

void TFmQORFormularzTowaru::ZapiszUstawieniaFormularza(const QString& klucz)
{
    TFmQORFormularzElementu::ZapiszUstawieniaFormularza(klucz);
    // In mode 2 the panel shows the true width. In mode 1 it is merely as wide as a button, so the
    // last remembered width is saved instead.
    if (TrybArtykulu == 2)
        SzerokoscArtykulu = PanArtykul->width();
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->setValue(Ustawienia::Klucz(klucz) + u"/ArtWidth"_s, SzerokoscArtykulu);
}

// --- dictionary pick lists ---

void TFmQORFormularzTowaru::WypelnijListeJednostek()
{
    TDmQORTowar& towar = PodajTowar();
    ListaJednostek->UstawPoleSortowania(u"Nazwa"_s);
    ListaJednostek->UstawKierunekSortowania(true);
    ListaJednostek->Wczytaj();
    auto* cb = K<QComboBox>("CbJM");
    cb->clear();
    bool jest = false;
    for (int i = 0; i < ListaJednostek->PodajIlosc(); ++i) {
        ListaJednostek->UstawPozycje(i);
        QString opis;
        ListaJednostek->PodajOpisElementu(opis);
        cb->addItem(opis);
        // Entries are added in list order, so row i of the list is entry i of the combo.
        jest = jest || ListaJednostek->PodajId() == towar.PodajJMId();
    }
    // The combo has no entry for such a unit, so the goods is left without one, to be chosen anew.
    if (!jest && towar.PodajJMId() >= 0)
        towar.UstawJMId(-1);
}

void TFmQORFormularzTowaru::WypelnijListeKategorii()
{
    TDmQORTowar& towar = PodajTowar();
    ListaKategorii->UstawPoleSortowania(u"Nazwa"_s);
    ListaKategorii->UstawKierunekSortowania(true);
    // Hooked up before Wczytaj, so that the combo and the search below work on the list already
    // narrowed to the assortment.
    ListaKategorii->OnPoOtwarciu = [this](TDmQORListaElementow& lista, bool pelne) {
        FiltrujKategorieWgAsortymentu(lista, pelne);
    };
    ListaKategorii->Wczytaj();
    auto* cb = K<QComboBox>("CbKategoria");
    cb->clear();
    // This extra first entry shifts the others by one: row i of the list is entry i + 1 of the
    // combo.
    cb->addItem(Tekst("CbKategoItemsAdd", "<nie wybrana>"));
    bool jest = false;
    for (int i = 0; i < ListaKategorii->PodajIlosc(); ++i) {
        ListaKategorii->UstawPozycje(i);
        QString opis;
        ListaKategorii->PodajOpisElementu(opis);
        cb->addItem(opis);
        jest = jest || ListaKategorii->PodajId() == towar.PodajKatId();
    }
    // The category may be missing because the assortment filter removed it, so a goods moved to
    // another assortment can lose its category here.
    if (!jest && towar.PodajKatId() >= 0)
        towar.UstawKatId(-1);
}

void TFmQORFormularzTowaru::FiltrujKategorieWgAsortymentu(TDmQORListaElementow& lista, bool)
{
    TDmQORTowar& t = PodajTowar();
    TDmQORWDWykazy* wykazy = t.PodajWykazy();
    const TMCfgParam* przydzial = wykazy->PodajParametr(70, false);
    // The list stays whole when the parameter is off or when the goods cannot be changed.
    // Narrowing it in a card opened just for viewing could make WypelnijListeKategorii clear the
    // goods' category.
    if (przydzial == nullptr || przydzial->GetAsInteger() == 0 || !CzyMoznaZmieniacTowar() ||
        CzyBlokadaCentrali(TRegulyEdycjiTowaru::bOgolna))
        return;
    // A chain's goods keeps every category in a shop: head office chose it.
    int numer = 0;
    if (!t.PodajCKU().isEmpty() && wykazy->PodajNumerSklepu(numer, false) && numer > 0)
        return;
    auto asortyment = TDmQORWDBase::Utworz<TDmQORAsortyment>(nullptr, wykazy);
    try {
        // Without an assortment, a new empty one is asked instead, which spares the code below a
        // separate case.
        if (t.PodajAsId() < 0)
            asortyment->Nowy();
        else
            asortyment->Wczytaj(t.PodajAsId());
    } catch (const std::exception&) {
        // An assortment that cannot be read assigns no category.
        asortyment->Nowy();
    }
    TMacSetOfIntegers dozwolone;
    asortyment->PodajPrzydzialKategorii()->PodajKategorie(dozwolone);
    // Goes backwards because a removal moves the later rows up: after removing row 1 of 4, old row
    // 2 is the new row 1, and a forward loop would step over it. An empty set of allowed
    // categories removes every row.
    for (int i = lista.PodajIlosc() - 1; i >= 0; --i) {
        lista.UstawPozycje(i);
        if (!dozwolone.Contains(lista.PodajId()))
            lista.UsunWiersz();
    }
}

void TFmQORFormularzTowaru::WczytajGrupyAkcyzowe()
{
    ListaGrupAkcyzowych->UstawPoleSortowania(u"Kod"_s);
    ListaGrupAkcyzowych->UstawKierunekSortowania(true);
    ListaGrupAkcyzowych->Wczytaj();
}

// --- caption and icon ---

void TFmQORFormularzTowaru::PodajIkone(QString& obraz, QString& nakladka)
{
    TDmQORTowar& towar = PodajTowar();
    switch (towar.PodajTypTowaru()) {
    case 1: obraz = u"Opakowanie"_s; break;
    case 2: obraz = u"Usluga"_s; break;
    case 3: obraz = u"PrePaid"_s; break;
    // Type 0 and any value not listed above share the ordinary goods icon.
    default: obraz = u"Towar"_s; break;
    }
    // The overlay is written just for an inactive goods; for an active one the caller's value is
    // left alone.
    if (!towar.PodajAktywny())
        nakladka = u"ElementUsuniety"_s;
}

void TFmQORFormularzTowaru::DostosujFormularz()
{
    TDmQORTowar& towar = PodajTowar();
    QString tytul;
    // The translated prefix brings the opening bracket and the closing one is added here. Active
    // goods 57 already sent to the tills reads "Towar [57] - wysłany na kasy".
    if (towar.CzyNowy())
        tytul = Tekst("str_00025", "Nowy towar");
    else
        tytul = (towar.PodajAktywny() ? Tekst("str_00026", "Towar [") : Tekst("str_00027", "Usunięty towar [")) +
                QString::number(towar.PodajId()) + u']';
    if (CzyWyslanyNaKasy)
        tytul += Tekst("str_00028", " - wysłany na kasy");
    if (towar.PodajStanWeryfikacji() == 1)
        tytul += u" (niezweryfikowany)"_s;
    setWindowTitle(tytul);
}

void TFmQORFormularzTowaru::UstawIkone()
{
    TDmQORTowar& towar = PodajTowar();
    const QString nazwa = towar.PodajZdjecie().trimmed();
    const bool zdjecia = Wykazy != nullptr && Wykazy->PodajKatalogZdjec(0, nullptr);
    K("LblZdjecie")->setVisible(zdjecia);
    QWidget* sb = K("SbZdjecie");
    sb->setVisible(zdjecia);
    // Without the right to change field 19 the button still works if a photo name is set, but the
    // goods as a whole must be open to change in either case.
    sb->setEnabled(zdjecia && CzyMoznaZmieniacTowar() && (CzyMoznaZmieniacPole(19) || !nazwa.isEmpty()));
    if (TMStatusButton* b = StatBar->FindButton(u"Zdjecie"_s))
        b->SetEnabled(zdjecia);
    QLabel* obraz = PodajObrazIkony();
    if (obraz == nullptr)
        return;
    // Only a bare file name is read: the name also arrives by import and replication.
    QPixmap zdjecie;
    // The checks run from left to right, so a file is read only when photos are in use and the
    // name has passed the test. A failure of any of them leads to the ordinary icon below.
    if (zdjecia && CzyNazwaZdjeciaTowaru(nazwa) && Wykazy->WczytajZdjecie(0, nazwa, &zdjecie, false)) {
        obraz->setFixedSize(TQORBazaDanych::SkalujOdleglosc(97), TQORBazaDanych::SkalujOdleglosc(97));
        obraz->setPixmap(zdjecie);
        K<QLabel>("LblZdjecie")->setText(nazwa);
        return;
    }
    // The label switches between photo and icon during the life of the card, so its size is set on
    // both paths. The caption separates a goods without a photo from one whose named photo could
    // not be shown.
    TFmQORFormularzElementu::UstawIkone();
    obraz->setFixedSize(TQORBazaDanych::SkalujOdleglosc(48), TQORBazaDanych::SkalujOdleglosc(48));
    K<QLabel>("LblZdjecie")->setText(nazwa.isEmpty() ? Tekst("LblZdjecCaption", "<nie wybrano zdjęcia>")
                                                     : Tekst("LblZdjecCaption_00001", "<błąd odczytu zdjęcia>"));
}

// --- promotional prices ---

void TFmQORFormularzTowaru::ZamienCenyPromocyjne()
{
    TDmQORTowar& towar = PodajTowar();
    TQORTowStareCeny& stare = towar.PodajStareCeny();
    CzyCenyPromocyjne = stare.CzyPoprawne();
    CenaDetPromocyjna = towar.PodajCeneDet();
    CenaHurtPromocyjna = towar.PodajCeneHurt();
    CenaDodPromocyjna = towar.PodajCeneDod();
    CenaNocPromocyjna = towar.PodajCeneNoc();
    CzyPokazCenyPromocyjne = CzyCenyPromocyjne;
    // With a promotional price of 7.99 and a regular one of 9.99, the record now holds 9.99 and
    // CenaDetPromocyjna keeps 7.99. Edits of the record therefore change the regular price until
    // OddajCenyPromocyjne reverses the swap.
    if (CzyCenyPromocyjne) {
        towar.UstawCeneDet(stare.CenaDet);
        towar.UstawCeneHurt(stare.CenaHurt);
        towar.UstawCeneDod(stare.CenaDod);
        towar.UstawCeneNoc(stare.CenaNoc);
    }
    for (const char* nazwa :
         {"LblSkrotKtoreCeny", "LblKtoreCeny", "SbCenyPromocyjne", "SbCenyZwykle", "ShKtoreCeny"})
        K(nazwa)->setVisible(CzyCenyPromocyjne);
    // The coloured frame goes to the back, so that it does not cover its sibling controls.
    if (CzyCenyPromocyjne)
        K("ShKtoreCeny")->lower();
    // The record price follows a validity check of its own, so it can be swapped when the sale
    // prices are not, and the other way round.
    TQORTowStaraCenaZak& staraZak = towar.PodajStaraCeneZak();
    CzyCenaZakPromocyjna = staraZak.CzyPoprawne();
    CenaEwPromocyjna = towar.PodajCeneEw();
    CzyPokazCeneZakPromocyjna = CzyCenaZakPromocyjna;
    if (CzyCenaZakPromocyjna)
        towar.UstawCeneEw(staraZak.CenaEw);
    // Set even when neither promotion applies, to mark the step as done. A second swap would take
    // the regular prices for the promotional ones and lose the latter.
    CzyCenyZamienione = true;
}

void TFmQORFormularzTowaru::OddajCenyPromocyjne()
{
    // A second call would write the promotional prices over the regular ones kept in
    // PodajStareCeny().
    if (!CzyCenyZamienione)
        return;
    TDmQORTowar& towar = PodajTowar();
    if (CzyCenyPromocyjne) {
        TQORTowStareCeny& stare = towar.PodajStareCeny();
        // The regular prices, with the user's edits, must be stored before the setters below
        // overwrite them in the record.
        stare.CenaDet = towar.PodajCeneDet();
        stare.CenaHurt = towar.PodajCeneHurt();
        stare.CenaDod = towar.PodajCeneDod();
        stare.CenaNoc = towar.PodajCeneNoc();
        towar.UstawCeneDet(CenaDetPromocyjna);
        towar.UstawCeneHurt(CenaHurtPromocyjna);
        towar.UstawCeneDod(CenaDodPromocyjna);
        towar.UstawCeneNoc(CenaNocPromocyjna);
    }
    if (CzyCenaZakPromocyjna) {
        towar.PodajStaraCeneZak().CenaEw = towar.PodajCeneEw();
        towar.UstawCeneEw(CenaEwPromocyjna);
    }
    // Lets DostosujWszystkieKontrolki make the swap again if the card stays in use afterwards.
    CzyCenyZamienione = false;
}

// DostosujWszystkieKontrolki passes false because its own full refresh follows; true also reloads
// the price editors and the state of the controls.
void TFmQORFormularzTowaru::PokazKtoreCeny(bool odswiezEdytory)
{
    // The buttons' own click handler must not take the card's setting of them for the user's choice.
    struct TUstawiaPrzyciski {
        bool& Flaga;
        explicit TUstawiaPrzyciski(bool& flaga) : Flaga(flaga) { Flaga = true; }
        // Runs when an exception leaves the block too, so the flag cannot stay set. It clears the
        // flag instead of restoring the former value, so these guards must not be nested; the
        // first one below ends with its block before the second begins.
        ~TUstawiaPrzyciski() { Flaga = false; }
    };
    if (CzyCenyPromocyjne) {
        {
            TUstawiaPrzyciski ustawia(CzyUstawiaPrzyciskiCen);
            // Down on one of the group lifts the other.
            K<QToolButton>(CzyPokazCenyPromocyjne ? "SbCenyPromocyjne" : "SbCenyZwykle")->setChecked(true);
            auto* ksztalt = K<QFrame>("ShKtoreCeny");
            QPalette paleta = ksztalt->palette();
            paleta.setColor(QPalette::Window,
                            CzyPokazCenyPromocyjne ? QColor(239, 207, 207) : QColor(207, 207, 239));
            ksztalt->setPalette(paleta);
        }
        K<QLabel>("LblMrvCenaSp")->setText(Tekst("LblMrvCeCaption_00004", "Cena promocyjna:"));
    } else {
        K<QLabel>("LblMrvCenaSp")->setText(Tekst("LblMrvCeCaption_00005", "Aktualna:"));
    }
    for (const char* n : {"LblMrvCenaPoProm", "MEdMrvCenaPoPromNetto", "MEdMrvCenaPoPromBrutto"})
        K(n)->setVisible(CzyCenyPromocyjne);
    auto* lblCenaEw = K<QLabel>("LblCenaEw1");
    if (CzyCenaZakPromocyjna) {
        TUstawiaPrzyciski ustawia(CzyUstawiaPrzyciskiCen);
        lblCenaEw->setText(CzyPokazCeneZakPromocyjna ? Tekst("LblCenaECaption_00002", "C. ew. promocyjna:")
                                                     : Tekst("LblCenaECaption_00003", "C. ew. zwykła:"));
        lblCenaEw->setStyleSheet(CzyPokazCeneZakPromocyjna ? u"color: rgb(223, 31, 31);"_s
                                                           : u"color: rgb(63, 63, 191);"_s);
    } else {
        lblCenaEw->setText(Tekst("LblCenaECaption_00004", "Cena ewidencyjna:"));
        lblCenaEw->setStyleSheet(QString());
    }
    if (!odswiezEdytory)
        return;
    // An editor left showing the other set would hand that set to the regular prices at the next accept.
    if (!CzyCentralaZarzadzaTowarami)
        Odswiez({"MEdCenaDet", "MEdCenaHurt", "MEdCenaDod", "MEdCenaNoc", "MEdCenaDet2", "MEdCenaHurt2",
                 "MEdCenaDod2", "MEdCenaNoc2", "MEdMinCenaSprzedKASIX", "MEdMinCenaSprzed2KASIX"});
    Odswiez({"MEdCenaEw"});
    UstawStanKontrolek();
}

void TFmQORFormularzTowaru::DostosujWszystkieKontrolki()
{
    TDmQORTowar& towar = PodajTowar();
    // Stocks and additional codes are loaded before the base class refreshes the controls, so that
    // the refresh can show them.
    towar.WczytajStany();
    towar.WczytajKodyDod();
    if (!CzyCenyZamienione)
        ZamienCenyPromocyjne();
    PokazKtoreCeny(false);
    // Both need type 0 and differ in the tracking value, 5 or 6, so at most one of the two
    // template buttons is enabled.
    const bool zestaw = towar.PodajTypTowaru() == 0 && towar.PodajSledzPartii() == 5;
    const bool receptura = towar.PodajTypTowaru() == 0 && towar.PodajSledzPartii() == 6;
    K("SbWzorzecZestawu")->setEnabled(zestaw);
    K("LblWzorzecZestawu")->setEnabled(zestaw);
    K("SbWzorzecReceptury")->setEnabled(receptura);
    K("LblWzorzecReceptury")->setEnabled(receptura);
    TFmQORFormularzElementu::DostosujWszystkieKontrolki();
    QWidget* strona = nullptr;
    // Climbs from the active control to the page that contains it, so a refresh keeps the user's
    // page. If the control lies outside the pages, or there is none, a price page is opened.
    for (QWidget* w = PodajAktywnaKontrolke(); w != nullptr && strona == nullptr; w = w->parentWidget())
        if (PgCtrl->indexOf(w) >= 0)
            strona = w;
    if (strona == nullptr)
        strona = K(CzyCentralaZarzadzaTowarami ? "TsCenyMrv" : "TsCeny");
    PgCtrl->setCurrentWidget(strona);
    auto* netto = K<QLabel>("LblCenySp1");
    auto* brutto = K<QLabel>("LblCenySp2");
    // The first column shows the kind of price the parameter selects and the second the other one,
    // so the two captions change places together.
    if (CzyCenyBrutto) {
        netto->setText(Tekst("LblCenySCaption_00003", "brutto"));
        brutto->setText(Tekst("LblCenySCaption_00004", "netto"));
    } else {
        netto->setText(Tekst("LblCenySCaption_00005", "netto"));
        brutto->setText(Tekst("LblCenySCaption_00006", "brutto"));
    }
    K("SbOdczytZewnBDTow")->setEnabled(CzyMoznaOdczytacZewnTowar());
}

// --- posted messages ---

void TFmQORFormularzTowaru::PokazWierszKodowDodatkowych(int wiersz)
{
    // After a typed cell: a key that went on from it (Tab) keeps the cell it went to.
    ZaznaczPoZdarzeniu(*GrDodKody, [this, wiersz] { ZaznaczWiersz(*GrDodKody, wiersz); });
}

void TFmQORFormularzTowaru::PokazWierszDostawcow(int wiersz)
{
    // The click that added the row still moves the cursor: the row is set after it, whatever it did.
    QMetaObject::invokeMethod(
        this, [this, wiersz] { ZaznaczWiersz(*GrDostawcy, wiersz); }, Qt::QueuedConnection);
}

void TFmQORFormularzTowaru::PokazWierszOdbiorcow(int wiersz)
{
    // Queued for the same reason as in PokazWierszDostawcow. With `this` as the context, Qt drops
    // the call if the card is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, wiersz] { ZaznaczWiersz(*GrOdbiorcy, wiersz); }, Qt::QueuedConnection);
}

void TFmQORFormularzTowaru::ZaznaczWiersz(TMTextGrid& siatka, int wiersz)
{
    // Rows may have gone since the call was queued, so the number is brought into range: with 5
    // rows, -1 becomes 0 and 9 becomes 4.
    siatka.SetRow(std::min(std::max(wiersz, 0), siatka.GetRowCount() - 1));
    // An editor left open would belong to the row before; what it holds is taken where it is.
    if (siatka.GetEditing()) {
        try {
            // Closing the editor hands over its text, which may be refused with an exception. The
            // error is shown here, so that it does not escape into Qt's event loop and the
            // controls still get their state below.
            siatka.HideEditorNoMove();
        } catch (const std::exception& blad) {
            EMException::ShowExceptionNow(blad);
        }
    }
    UstawStanKontrolek();
}

void TFmQORFormularzTowaru::PgCtrlChange()
{
    // Posted, so that the focus moves after the tab widget has finished its own change of page.
    QCoreApplication::postEvent(this, new TKomunikatKarty(FokusNaStronie, 0));
}

void TFmQORFormularzTowaru::UstawFokusNaStronie()
{
    QWidget* strona = PgCtrl->currentWidget();
    if (strona == nullptr)
        return;
    // A focus already inside the page is left alone, for instance when the page was opened because
    // its control is the active one.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (w == strona)
            return;
    // Visibility is judged up to the page and not up to the window, so controls hidden by the card
    // are passed over even while the window itself is not shown.
    for (QWidget* w : KontrolkiWKolejnosci())
        if (strona->isAncestorOf(w) && w->isVisibleTo(strona) && w->isEnabled() && w->focusPolicy() & Qt::TabFocus) {
            PokazKontrolke(w);
            return;
        }
}

bool TFmQORFormularzTowaru::event(QEvent* zdarzenie)
{
    if (auto* k = dynamic_cast<TKomunikatKarty*>(zdarzenie)) {
        if (k->Numer == FokusNaStronie)
            UstawFokusNaStronie();
        return true;
    }
    if (zdarzenie->type() == QEvent::LayoutRequest) {
        // Buttons shown or hidden may change the rows of the bar, and so the card's height.
        const bool wynik = TFmQORFormularzElementu::event(zdarzenie);
        UstawWysokosc();
        return wynik;
    }
    return TFmQORFormularzElementu::event(zdarzenie);
}
