/*
 * Edits a bulk change of the CN code and the excise marker for the selected goods. NowyZnacznik in
 * the worker drives the layout: 0 is not excise, 1 is an excise good, and 2 to 99 is a set with
 * that many components, one row each. AkceptujKontrolke writes edits into the worker, creating
 * components when first needed, and the Dostosuj methods redraw from it. A row's five inputs are
 * numbered 0 to 4 by ZnajdzWiersz, and the same number redraws just that part. Pokaz runs the
 * window, and the worker describes the change before it is confirmed.
 */
#include "goods/ui/FmQORGrupowaZmianaKodCN.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/ui/LiczbaZPola.h"
#include "framework/ui/MEditor.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/QORGrupowaZmianaKodCN.h"
#include "goods/QORTowAkcyza.h"
#include "goods/ui/FmQORGrupowaZmianaBase.h"
#include "platform/korvel/Currency.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORGrupowaZmianaKodCN_detail
{

const QString Tytul = QStringLiteral("Grupowa zmiana kodu CN");
// What the goods' and the excise items' CN columns hold.
constexpr int DlugoscKoduCN = 20;

// A suffix for the controls of rows after the first, so that each control keeps a name of its own.
QString Nazwa(const char* nazwa, int r)
{
    // Row 0 keeps the plain name, while the row with r = 2 gets EdKodCN2, although its visible
    // heading reads SKŁADNIK 3.
    return QString::fromLatin1(nazwa) + (r == 0 ? QString() : QString::number(r));
}

} // namespace FmQORGrupowaZmianaKodCN_detail

namespace gzcn = FmQORGrupowaZmianaKodCN_detail;

TFmQORGrupowaZmianaKodCN::TFmQORGrupowaZmianaKodCN(QWidget* owner, TQORGrupowaZmianaKodCN& zmiana)
    : TFmQORWDDlgBase(owner), FZmiana(zmiana)
{
    setWindowTitle(u"Grupowa zmiana - definicji kodu CN i znacznik akcyzowy "_s);
    TDmQORListaGrupAkcyzowych& grupy = zmiana.PodajGrupyAkcyzowe();
    // The combo box in each row lists the groups by the same loop and the same type test, so its
    // index k stands for FGrupy[k - 1]; a change to one loop has to be made in both.
    for (int i = 0; i < grupy.PodajIlosc(); ++i) {
        grupy.UstawPozycje(i);
        if (auto* g = dynamic_cast<TDmQORGrupaAkcyzowa*>(grupy.PodajElement())) {
            // PodajAkcJM is used only when PodajDodJM is blank. A unit that begins with a digit
            // gets a multiplication mark, so 1000 l becomes x 1000 l and reads correctly after the
            // number typed in front of it.
            QString jednostka = g->PodajDodJM().trimmed();
            if (jednostka.isEmpty())
                jednostka = g->PodajAkcJM().trimmed();
            if (!jednostka.isEmpty() && jednostka.at(0).isDigit())
                jednostka = u"x "_s + jednostka;
            FGrupy.push_back(
                {grupy.PodajId(), g->PodajPrefiksyCN(), jednostka, g->PodajWzor(), g->PodajSklad()});
        }
    }
    QWidget* o = PodajObszar();
    auto* u = new QGridLayout(o);
    u->setContentsMargins(10, 8, 10, 8);
    using B = TFmQORGrupowaZmianaBase;
    u->addWidget(B::Nazwany(new QLabel(u"Zaznaczono towarów"_s, o), "LblIleTow"), 0, 0);
    MEdTowarow = B::Licznik(o, "MEdTowarow");
    u->addWidget(MEdTowarow, 0, 1);
    CbZmianaKodCN = B::Nazwany(new QCheckBox(u"Zmiana definicji kodu CN"_s, o), "CbZmianaKodCN");
    u->addWidget(CbZmianaKodCN, 1, 0, 1, 2);
    u->addWidget(B::Nazwany(new QLabel(u"Kod CN:"_s, o), "LblGlKodCN"), 2, 0);
    EdGlKodCN = B::Nazwany(new QLineEdit(o), "EdGlKodCN");
    EdGlKodCN->setMaxLength(gzcn::DlugoscKoduCN);
    u->addWidget(EdGlKodCN, 2, 1);
    CbZmianaTowAkcyzowy =
        B::Nazwany(new QCheckBox(u"Zmiana definicji towaru akcyzowego"_s, o), "CbZmianaTowAkcyzowy");
    u->addWidget(CbZmianaTowAkcyzowy, 3, 0, 1, 2);
    u->addWidget(B::Nazwany(new QLabel(u"Towar akcyzowy:"_s, o), "LblTowAkcyzowy"), 4, 0);
    CbTowAkcyzowy = B::Nazwany(new QComboBox(o), "CbTowAkcyzowy");
    CbTowAkcyzowy->addItems({u"nie"_s, u"tak"_s, u"zestaw"_s});
    auto* zestaw = new QHBoxLayout;
    zestaw->addWidget(CbTowAkcyzowy);
    MEdIleWZestawie = new TMEditor(o, u"MEdIleWZestawie"_s, true);
    MEdIleWZestawie->setMaxLength(2);
    MEdIleWZestawie->setMaximumWidth(60);
    MEdIleWZestawie->OnGetText = [this](bool d) {
        QString t;
        PodajTekstKontrolki(t, MEdIleWZestawie, d);
        return t;
    };
    MEdIleWZestawie->OnButtonClick = [this](bool wGore) { MEdIleWZestawieButtonClick(wGore); };
    zestaw->addWidget(MEdIleWZestawie);
    LblIleWZestawie = B::Nazwany(new QLabel(u"składników"_s, o), "LblIleWZestawie");
    zestaw->addWidget(LblIleWZestawie);
    zestaw->addStretch();
    u->addLayout(zestaw, 4, 1);
    auto* sBox = B::Nazwany(new QScrollArea(o), "SBox");
    sBox->setFrameShape(QFrame::NoFrame);
    sBox->setWidgetResizable(true);
    sBox->setMinimumHeight(159);
    FWiersze = new QWidget(sBox);
    FUkladWierszy = new QVBoxLayout(FWiersze);
    FUkladWierszy->setContentsMargins(0, 0, 0, 0);
    // The rows' own height parts them: a component's row starts at least 72 pixels below the one before.
    FUkladWierszy->setSpacing(0);
    // The stretch stays last: row r is inserted at position r, ahead of it, so spare height
    // gathers below the rows instead of between them.
    FUkladWierszy->addStretch();
    sBox->setWidget(FWiersze);
    u->addWidget(sBox, 5, 0, 1, 2);
    for (QWidget* k : std::initializer_list<QWidget*>{CbZmianaKodCN, EdGlKodCN, CbZmianaTowAkcyzowy,
                                                      CbTowAkcyzowy, MEdIleWZestawie})
        PowiazZmiane(k);
    // Row 0 shows the general CN code even for goods outside excise, and refreshing EdGlKodCN also
    // redraws it, so it has to exist before the controls are adjusted.
    UtworzWierszeSkladnikow(1);
    StatBar->AddButton(u"OK"_s, u"Wykonaj"_s, QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, u"Rezygnacja"_s, QKeySequence(Qt::Key_Escape));
    resize(643, 344 + 40);
    UstawRamkeStala();
}

TFmQORGrupowaZmianaKodCN::~TFmQORGrupowaZmianaKodCN() = default;

void TFmQORGrupowaZmianaKodCN::UtworzWierszeSkladnikow(int ile)
{
    auto edytor = [this](QWidget* rodzic, const QString& nazwa) {
        auto* e = new TMEditor(rodzic, nazwa);
        e->setAlignment(Qt::AlignRight);
        PowiazEdytor(e);
        return e;
    };
    // Rows are only added, never removed. After a set shrinks from 5 to 3 there are still five
    // rows, DostosujWiersz hides the last two, and growing again reuses them. At least one row is
    // built even for a count of 0.
    while (int(Wiersze.size()) < std::clamp(ile, 1, 99)) {
        const int r = int(Wiersze.size());
        TWiersz w;
        w.Panel = new QWidget(FWiersze);
        auto* g = new QGridLayout(w.Panel);
        g->setContentsMargins(0, 2, 0, 2);
        w.LblSkladnik = new QLabel(u"SKŁADNIK "_s + QString::number(r + 1), w.Panel);
        w.LblSkladnik->setObjectName(gzcn::Nazwa("LblSkladnik", r));
        w.LblSkladnik->setStyleSheet(u"color: teal; font-weight: bold; font-style: italic"_s);
        w.LblKodCN = new QLabel(u"Kod CN:"_s, w.Panel);
        w.LblKodCN->setObjectName(gzcn::Nazwa("LblKodCN", r));
        w.EdKodCN = new QLineEdit(w.Panel);
        w.EdKodCN->setObjectName(gzcn::Nazwa("EdKodCN", r));
        w.EdKodCN->setMaxLength(gzcn::DlugoscKoduCN);
        PowiazZmiane(w.EdKodCN);
        w.LblGrAkc = new QLabel(u"Grupa akcyzowa:"_s, w.Panel);
        w.LblGrAkc->setObjectName(gzcn::Nazwa("LblGrAkc", r));
        w.CbGrAkc = new QComboBox(w.Panel);
        w.CbGrAkc->setObjectName(gzcn::Nazwa("CbGrAkc", r));
        // Takes index 0, so index 0 stands for no group and the groups start at 1.
        w.CbGrAkc->addItem(u"<nie wybrana>"_s);
        TDmQORListaGrupAkcyzowych& grupy = FZmiana.PodajGrupyAkcyzowe();
        for (int i = 0; i < grupy.PodajIlosc(); ++i) {
            grupy.UstawPozycje(i);
            if (auto* grupa = dynamic_cast<TDmQORGrupaAkcyzowa*>(grupy.PodajElement()))
                w.CbGrAkc->addItem(u"["_s + grupa->PodajKod() + u"] "_s + grupa->PodajNazwe());
        }
        PowiazZmiane(w.CbGrAkc);
        w.LblIleAkcJM = new QLabel(u"akc. j.m."_s, w.Panel);
        w.LblIleAkcJM->setObjectName(gzcn::Nazwa("LblIleAkcJM", r));
        w.MEdIleAkcJM = edytor(w.Panel, gzcn::Nazwa("MEdIleAkcJM", r));
        w.LblAkcJM = new QLabel(u"akc. j.m."_s, w.Panel);
        w.LblAkcJM->setObjectName(gzcn::Nazwa("LblAkcJM", r));
        w.LblSklad = new QLabel(u"Skład:"_s, w.Panel);
        w.LblSklad->setObjectName(gzcn::Nazwa("LblSklad", r));
        w.LblSklad->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w.MEdSklad = edytor(w.Panel, gzcn::Nazwa("MEdSklad", r));
        w.LblCenaMax = new QLabel(u"Cena max:"_s, w.Panel);
        w.LblCenaMax->setObjectName(gzcn::Nazwa("LblCenaMax", r));
        w.MEdCenaMax = edytor(w.Panel, gzcn::Nazwa("MEdCenaMax", r));
        g->addWidget(w.LblSkladnik, 0, 0, 1, 6);
        g->addWidget(w.LblKodCN, 1, 0);
        g->addWidget(w.EdKodCN, 1, 1);
        g->addWidget(w.LblGrAkc, 1, 2);
        g->addWidget(w.CbGrAkc, 1, 3, 1, 3);
        g->addWidget(w.LblIleAkcJM, 2, 0);
        g->addWidget(w.MEdIleAkcJM, 2, 1);
        g->addWidget(w.LblAkcJM, 2, 2);
        g->addWidget(w.LblSklad, 2, 3);
        g->addWidget(w.MEdSklad, 2, 4);
        g->addWidget(w.LblCenaMax, 3, 3);
        g->addWidget(w.MEdCenaMax, 3, 4);
        // A row takes 72 pixels, or what its visible lines need in the fonts this machine has: an empty
        // column 72 high spans its lines, and the panel never shrinks below its layout.
        const QMargins brzegi = g->contentsMargins();
        g->addItem(
            new QSpacerItem(0, 72 - brzegi.top() - brzegi.bottom(), QSizePolicy::Minimum, QSizePolicy::Fixed),
            0, 6, 4, 1);
        g->setSizeConstraint(QLayout::SetMinimumSize);
        w.Panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        FUkladWierszy->insertWidget(r, w.Panel);
        Wiersze.push_back(w);
    }
}

const TFmQORGrupowaZmianaKodCN::TGrupa* TFmQORGrupowaZmianaKodCN::GrupaWiersza(int r) const
{
    // Both limits are needed: lowering NowyZnacznik here leaves the components in place, and
    // raising it does not create them, so either count can be the smaller.
    if (r >= FZmiana.NowyZnacznik || r >= FZmiana.PodajIloscSkladnikow())
        return nullptr;
    const int id = const_cast<TQORGrupowaZmianaKodCN&>(FZmiana).PodajSkladnik(r)->GrAkcId();
    // The result points into FGrupy, so it holds only while that vector is left unchanged. A
    // negative id means no group and matches nothing.
    for (const TGrupa& g : FGrupy)
        if (g.Id == id && id >= 0)
            return &g;
    return nullptr;
}

// Components are reached by index, so the ones before r are created too: with one component and r
// = 3, three are added. A true result tells the caller to redraw more than row r.
bool TFmQORGrupowaZmianaKodCN::UtworzSkladnikiDo(int r)
{
    bool dodane = false;
    while (FZmiana.PodajIloscSkladnikow() <= r) {
        FZmiana.DodajSkladnik(-1);
        dodane = true;
    }
    return dodane;
}

// A negative wiersz means every row. czesc picks the part: 0 CN code, 1 group, 2 conversion, 3
// composition, 4 highest price, 5 everything. Only 5 builds missing rows, so use it after the
// number of components changes.
void TFmQORGrupowaZmianaKodCN::DostosujWierszeSkladnikow(int wiersz, int czesc)
{
    const int c = std::clamp(FZmiana.NowyZnacznik, 0, 99);
    if (czesc == 5)
        UtworzWierszeSkladnikow(std::clamp(c, 1, 99));
    if (wiersz >= 0) {
        DostosujWiersz(wiersz, czesc);
        return;
    }
    for (int r = 0; r < int(Wiersze.size()); ++r)
        DostosujWiersz(r, czesc);
}

void TFmQORGrupowaZmianaKodCN::DostosujWiersz(int r, int czesc)
{
    const TWiersz& w = Wiersze[size_t(r)];
    const int c = std::clamp(FZmiana.NowyZnacznik, 0, 99);
    const bool aktywny = r < c;
    const bool wlaczony = FZmiana.ZmianaZnacznika;
    const TGrupa* grupa = GrupaWiersza(r);
    auto wszystko = czesc == 5;
    // Row 0 stays visible with a marker of 0, because its code field shows the general CN code;
    // with a marker of 3, rows 0 to 2 are shown.
    w.Panel->setVisible(r == 0 || aktywny);
    if (wszystko)
        w.LblSkladnik->setVisible(aktywny && c > 1);
    if (wszystko || czesc == 0) {
        w.LblKodCN->setVisible(r == 0 || aktywny);
        w.EdKodCN->setVisible(r == 0 || aktywny);
        w.EdKodCN->setEnabled(wlaczony);
        // Row 0 shows NowyKodCN rather than its component's code, since that value is there even
        // when no component is. Other rows may not have a component yet, so null shows as empty.
        TQORTowAkcyza* s = FZmiana.PodajSkladnik(r);
        w.EdKodCN->setText(r == 0 ? FZmiana.NowyKodCN : (s != nullptr ? s->PodajKodCN() : QString()));
    }
    if (wszystko || czesc == 1) {
        w.LblGrAkc->setVisible(aktywny);
        w.CbGrAkc->setVisible(aktywny);
        w.CbGrAkc->setEnabled(wlaczony);
        // The addresses can be compared because GrupaWiersza returns a pointer into this vector.
        // The group at FGrupy[2] gives index 3, and no group gives 0.
        int indeks = 0;
        for (size_t i = 0; grupa != nullptr && i < FGrupy.size(); ++i)
            if (&FGrupy[i] == grupa)
                indeks = int(i) + 1;
        w.CbGrAkc->setCurrentIndex(indeks);
    }
    if (wszystko || czesc == 2) {
        for (QWidget* k : std::initializer_list<QWidget*>{w.LblIleAkcJM, w.MEdIleAkcJM, w.LblAkcJM})
            k->setVisible(grupa != nullptr);
        w.LblIleAkcJM->setText(u"Przelicznik: 1 tow. j.m. ="_s);
        w.LblAkcJM->setText(grupa != nullptr ? grupa->Jednostka : QString());
        w.MEdIleAkcJM->setEnabled(wlaczony);
        w.MEdIleAkcJM->Odswiez();
    }
    if (wszystko || czesc == 3) {
        // The group's composition kind decides both whether the field is shown and how it is
        // labelled; 0 stands in for no group and hides it, as does any value outside 1 to 3.
        const int sklad = grupa != nullptr ? grupa->Sklad : 0;
        const bool widoczny = sklad >= 1 && sklad <= 3;
        w.LblSklad->setVisible(widoczny);
        w.MEdSklad->setVisible(widoczny);
        w.LblSklad->setText(sklad == 1   ? u"Zaw. % alkoholu:"_s
                            : sklad == 2 ? u"Stopień plato:"_s
                            : sklad == 3 ? u"Wartość opałowa:"_s
                                         : u"Skład:"_s);
        w.MEdSklad->setEnabled(wlaczony);
        w.MEdSklad->Odswiez();
    }
    if (wszystko || czesc == 4) {
        const bool widoczny = grupa != nullptr && (grupa->Wzor == 1 || grupa->Wzor == 2);
        w.LblCenaMax->setVisible(widoczny);
        w.MEdCenaMax->setVisible(widoczny);
        w.MEdCenaMax->setEnabled(wlaczony);
        w.MEdCenaMax->Odswiez();
    }
}

bool TFmQORGrupowaZmianaKodCN::ZnajdzWiersz(QWidget* kontrolka, int& wiersz, int& rodzaj) const
{
    for (int r = 0; r < int(Wiersze.size()); ++r) {
        const TWiersz& w = Wiersze[size_t(r)];
        // The order in this array fixes the numbers that DostosujWiersz knows as czesc, so both
        // must be changed together. When nothing matches, wiersz and rodzaj are left as the caller
        // set them.
        const QWidget* kontrolki[5] = {w.EdKodCN, w.CbGrAkc, w.MEdIleAkcJM, w.MEdSklad, w.MEdCenaMax};
        for (int k = 0; k < 5; ++k)
            if (kontrolki[k] == kontrolka) {
                wiersz = r;
                rodzaj = k;
                return true;
            }
    }
    return false;
}

void TFmQORGrupowaZmianaKodCN::PodajTekstKontrolki(QString& tekst, QWidget* kontrolka, bool doWyswietlenia)
{
    int r = 0, rodzaj = 0;
    if (kontrolka == MEdIleWZestawie) {
        tekst = FZmiana.NowyZnacznik > 1 ? QString::number(FZmiana.NowyZnacznik) : QString();
    } else if (ZnajdzWiersz(kontrolka, r, rodzaj) && rodzaj >= 2) {
        // Rows at or past the marker are not in use and give a blank text, even when the worker
        // still has a component for them.
        if (r >= FZmiana.NowyZnacznik) {
            tekst.clear();
        } else {
            // A component may not exist until something is entered, so its row shows 1, 1 or 0.01
            // for conversion, composition and price. A stored alcohol content of 0.4 comes out as
            // 40.
            TQORTowAkcyza* s = FZmiana.PodajSkladnik(r);
            double wartosc = rodzaj == 2   ? (s ? s->IleAkcJM() : 1)
                             : rodzaj == 3 ? (s ? s->Sklad() : 1)
                                           : (s ? s->CenaMax() : 0.01);
            const TGrupa* grupa = GrupaWiersza(r);
            // Alcohol is kept as a fraction and shown in percent.
            if (rodzaj == 3 && grupa != nullptr && grupa->Sklad == 1)
                wartosc *= 100;
            tekst = FormatujKurs(false, Currency::FromDouble(wartosc));
        }
    }
    TFmQORWDDlgBase::PodajTekstKontrolki(tekst, kontrolka, doWyswietlenia);
}

void TFmQORGrupowaZmianaKodCN::UstawIloscSkladnikow(int ile)
{
    // At least 2 remain: stepping down from 2 leaves 2, and the way out of a set is through
    // CbTowAkcyzowy. The size is remembered so that returning to a set restores it.
    OstatniaIloscSkladnikow = FZmiana.NowyZnacznik = std::clamp(ile, 2, 99);
    DostosujWierszeSkladnikow(-1, 5);
}

void TFmQORGrupowaZmianaKodCN::MEdIleWZestawieButtonClick(bool wGore)
{
    if (FZmiana.NowyZnacznik < 2)
        return;
    UstawIloscSkladnikow(FZmiana.NowyZnacznik + (wGore ? 1 : -1));
    MEdIleWZestawie->Odswiez();
}

void TFmQORGrupowaZmianaKodCN::AkceptujKontrolke(QWidget* kontrolka)
{
    TQORGrupowaZmianaKodCN& z = FZmiana;
    // While AkceptacjaWszystkich is set, redraws guarded by rysuj are skipped. A full redraw fills
    // the rows from the worker and would replace text that has been typed but not yet accepted.
    const bool rysuj = !AkceptacjaWszystkich;
    int r = 0, rodzaj = 0;
    auto wszystkieWiersze = [&] {
        if (rysuj)
            DostosujWierszeSkladnikow(-1, 5);
    };
    if (kontrolka == CbZmianaKodCN) {
        z.ZmianaKodu = CbZmianaKodCN->isChecked();
    } else if (kontrolka == CbZmianaTowAkcyzowy) {
        z.ZmianaZnacznika = CbZmianaTowAkcyzowy->isChecked();
    } else if (kontrolka == EdGlKodCN) {
        // The general code is taken only while its change is ticked, and row 0 is redrawn at once
        // because both fields show NowyKodCN.
        if (z.ZmianaKodu) {
            z.NowyKodCN = ZostawTylkoCyfry(EdGlKodCN->text());
            DostosujWiersz(0, 0);
        }
    } else if (kontrolka == CbTowAkcyzowy) {
        const int wybor = CbTowAkcyzowy->currentIndex();
        if (wybor == 2) {
            // A size already within a set is kept; otherwise the remembered one returns. Example:
            // a set of 4 changed to tak remembers 4 and sets the marker to 1, and choosing zestaw
            // again brings back 4.
            if (z.NowyZnacznik < 2 || z.NowyZnacznik > 99)
                z.NowyZnacznik = std::clamp(OstatniaIloscSkladnikow, 2, 99);
        } else {
            if (z.NowyZnacznik >= 2)
                OstatniaIloscSkladnikow = z.NowyZnacznik;
            z.NowyZnacznik = wybor == 1 ? 1 : 0;
        }
        if (rysuj) {
            DostosujKontrolke(MEdIleWZestawie);
            wszystkieWiersze();
        }
    } else if (kontrolka == MEdIleWZestawie) {
        if (z.NowyZnacznik >= 2) {
            // Text that gives no number keeps the present size, and an entry of 1 is raised to 2.
            OstatniaIloscSkladnikow = z.NowyZnacznik =
                std::clamp(CalkowitaZPola(MEdIleWZestawie->text()).value_or(z.NowyZnacznik), 2, 99);
            wszystkieWiersze();
        }
    } else if (ZnajdzWiersz(kontrolka, r, rodzaj)) {
        const TWiersz& w = Wiersze[size_t(r)];
        if (rodzaj == 0) {
            const QString nowy = ZostawTylkoCyfry(w.EdKodCN->text());
            QString stary;
            bool zapisany = true;
            // The first row's code is also the general code, so it is kept alike in NowyKodCN, the
            // upper field and, if there is one, component 0.
            if (r == 0) {
                stary = z.NowyKodCN;
                z.NowyKodCN = nowy;
                EdGlKodCN->setText(nowy);
                if (z.PodajIloscSkladnikow() > 0)
                    z.PodajSkladnik(0)->UstawKodCN(nowy);
            } else if (r < z.NowyZnacznik) {
                UtworzSkladnikiDo(r);
                stary = z.PodajSkladnik(r)->PodajKodCN();
                z.PodajSkladnik(r)->UstawKodCN(nowy);
            } else {
                zapisany = false;
            }
            // The excise group follows a changed code: the lowest id among the groups whose prefixes match.
            if (zapisany && !nowy.isEmpty() && nowy != stary) {
                int najnizsza = -1;
                std::vector<int> pasujace;
                for (const TGrupa& g : FGrupy)
                    if (DopasujPrefiksCN(g.Prefiksy, nowy) > 0) {
                        pasujace.push_back(g.Id);
                        najnizsza = najnizsza < 0 ? g.Id : std::min(najnizsza, g.Id);
                    }
                if (!pasujace.empty() && (r == 0 || r < z.NowyZnacznik)) {
                    // A code that matches an excise group makes the good an excise good, so a
                    // marker of 0 goes up to 1 before the component is created and its group is
                    // set.
                    if (r == 0 && z.NowyZnacznik < 1) {
                        z.NowyZnacznik = 1;
                        DostosujKontrolke(CbTowAkcyzowy);
                    }
                    const bool dodane = UtworzSkladnikiDo(r);
                    TQORTowAkcyza& s = *z.PodajSkladnik(r);
                    // A group that matches the new code is kept. With groups 3 and 7 matching, a
                    // component with 7 stays at 7, while one with 5, or with none, gets 3.
                    if (s.GrAkcId() < 0 ||
                        std::find(pasujace.begin(), pasujace.end(), s.GrAkcId()) == pasujace.end())
                        s.UstawGrAkcId(najnizsza);
                    if (dodane)
                        DostosujWierszeSkladnikow(-1, 5);
                    else
                        DostosujWiersz(r, 5);
                }
            }
        } else if (r < z.NowyZnacznik) {
            if (rodzaj == 1) {
                const int k = w.CbGrAkc->currentIndex();
                bool dodane = false;
                // Index 0 gives -1 and falls to the branch below, which clears the group of an
                // existing component but does not create one just to clear it.
                if (k - 1 >= 0 && k - 1 < int(FGrupy.size())) {
                    dodane = UtworzSkladnikiDo(r);
                    z.PodajSkladnik(r)->UstawGrAkcId(FGrupy[size_t(k - 1)].Id);
                } else if (TQORTowAkcyza* s = z.PodajSkladnik(r)) {
                    s->UstawGrAkcId(-1);
                }
                if (dodane)
                    DostosujWierszeSkladnikow(-1, 5);
                else if (rysuj)
                    DostosujWiersz(r, 5);
            } else {
                auto* e = static_cast<TMEditor*>(kontrolka);
                const QString t = e->text().trimmed();
                // A blank field is read as 1, not 0.
                double wartosc = t.isEmpty() ? 1 : ZamienTekstNaKurs(t).ToDouble();
                const bool dodane = UtworzSkladnikiDo(r);
                TQORTowAkcyza& s = *z.PodajSkladnik(r);
                if (rodzaj == 2) {
                    s.UstawIleAkcJM(wartosc);
                } else if (rodzaj == 3) {
                    const TGrupa* grupa = GrupaWiersza(r);
                    // Undoes the percentage shown by PodajTekstKontrolki: 40 typed is stored as
                    // 0.4.
                    if (grupa != nullptr && grupa->Sklad == 1)
                        wartosc /= 100;
                    s.UstawSklad(wartosc);
                } else {
                    s.UstawCenaMax(wartosc);
                }
                if (dodane)
                    DostosujWierszeSkladnikow(-1, 5);
            }
        }
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaKodCN::DostosujKontrolke(QWidget* kontrolka)
{
    TQORGrupowaZmianaKodCN& z = FZmiana;
    int r = 0, rodzaj = 0;
    if (kontrolka == MEdTowarow) {
        MEdTowarow->setText(QString::number(z.PodajIloscTowarow()));
    } else if (kontrolka == CbZmianaKodCN) {
        CbZmianaKodCN->setChecked(z.ZmianaKodu);
        // One control refreshes the next: this tick leads to the general code and then row 0, and
        // the excise tick below leads to the combo box, the set size and the rows. Adjusting the
        // first control of a chain is therefore enough.
        DostosujKontrolke(EdGlKodCN);
    } else if (kontrolka == EdGlKodCN) {
        EdGlKodCN->setEnabled(z.ZmianaKodu);
        EdGlKodCN->setText(z.NowyKodCN);
        DostosujWiersz(0, 0);
    } else if (kontrolka == CbZmianaTowAkcyzowy) {
        // Without any excise group the marker can be ticked only if the worker allows a change
        // without one.
        CbZmianaTowAkcyzowy->setEnabled(z.BezGrupyDozwolone || !FGrupy.empty());
        CbZmianaTowAkcyzowy->setChecked(z.ZmianaZnacznika);
        DostosujKontrolke(CbTowAkcyzowy);
        DostosujWierszeSkladnikow(-1, 5);
    } else if (kontrolka == CbTowAkcyzowy) {
        CbTowAkcyzowy->setEnabled(z.ZmianaZnacznika);
        CbTowAkcyzowy->setCurrentIndex(z.NowyZnacznik <= 0 ? 0 : z.NowyZnacznik == 1 ? 1 : 2);
        DostosujKontrolke(MEdIleWZestawie);
    } else if (kontrolka == MEdIleWZestawie) {
        MEdIleWZestawie->setVisible(z.NowyZnacznik > 1);
        LblIleWZestawie->setVisible(z.NowyZnacznik > 1);
        MEdIleWZestawie->setEnabled(z.ZmianaZnacznika);
        MEdIleWZestawie->Odswiez();
    } else if (ZnajdzWiersz(kontrolka, r, rodzaj)) {
        DostosujWiersz(r, rodzaj);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

void TFmQORGrupowaZmianaKodCN::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    // The base goes first, so that the state given to OK below is the one that remains.
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
    if (TMStatusButton* ok = bar->FindButton(u"OK"_s))
        ok->SetEnabled(FZmiana.ZmianaKodu || FZmiana.ZmianaZnacznika);
}

bool TFmQORGrupowaZmianaKodCN::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                              bool akcjaDozwolona)
{
    // With neither change ticked the press is used up here, before the question and before the
    // base class.
    if (przycisk->HasName(u"OK"_s) && akcjaDozwolona && !(FZmiana.ZmianaKodu || FZmiana.ZmianaZnacznika))
        return true;
    if (const std::optional<bool> wynik = TFmQORGrupowaZmianaBase::ObsluzWykonaj(
            *this, przycisk, akcjaDozwolona, *FZmiana.Wykazy->Baza, [this] {
                QString opis;
                // A true result makes the description a message only: it is shown and confirming
                // is refused. Otherwise it is put as a question, and only answer 6 goes on.
                if (FZmiana.PodajOpisZmian(opis)) {
                    TxTools::MsgBox(opis, gzcn::Tytul, 48);
                    return false;
                }
                return TxTools::MsgBox(opis, gzcn::Tytul, 68) == 6;
            }))
        return *wynik;
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORGrupowaZmianaKodCN::Pokaz(TQORGrupowaZmianaKodCN* zmiana)
{
    if (zmiana == nullptr)
        return false;
    const QString klucz = u"Formularze\\GrZmianKodCN"_s;
    TFmQORGrupowaZmianaKodCN okno(nullptr, *zmiana);
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    const bool wynik = okno.ShowModal() == 1;
    okno.ZapiszUstawienia(klucz);
    return wynik;
}

// Installs this dialog as the worker's window. The callback passes an address taken from a
// reference, so the null test in Pokaz serves other callers.
void TFmQORGrupowaZmianaKodCN::Zarejestruj()
{
    TQORGrupowaZmianaKodCN::UstawOkno([](TQORGrupowaZmianaKodCN& z) { return Pokaz(&z); });
}
