/*
 * Lays out, multiplies and fills the excise part of the goods card, where each component has one
 * block of controls in SBox, kept as an entry of FSkladniki. UlozBlokSkladnika measures the first
 * block and sets the step FKrokSkladnika and the column positions FXSkladnika.
 * UtworzWierszeSkladnikowAkcyzy copies that block downwards, so the layout has to be done first.
 * DostosujSkladnikAkcyzy then shows, enables and captions the controls according to the goods, and
 * PodajSkladnikAkcyzy turns a control back into its block number. Blocks are only added here; a
 * surplus one is hidden.
 */
#include "goods/ui/FmQORFormularzTowaru.h"

#include "framework/ui/MEditor.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MLgTools.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{

constexpr int MaksSkladnikowAkcyzy = 99;

} // namespace

// FSkladniki must already hold the first block, the pattern for the rest. The list only grows:
// with one block and three components two copies are made, for j = 1 and 2, and a later call with
// fewer components adds nothing.
void TFmQORFormularzTowaru::UtworzWierszeSkladnikowAkcyzy()
{
    const int liczba = std::clamp(PodajTowar().PodajAkcyzowy(), 1, MaksSkladnikowAkcyzy);
    // A copy, not a reference, because append may move the list's storage while the pattern is
    // still in use.
    const auto wzor = FSkladniki.first();
    while (FSkladniki.size() < liczba) {
        const int j = int(FSkladniki.size());
        std::array<QWidget*, LiczbaKontrolekSkladnika> blok{};
        for (int k = 0; k < LiczbaKontrolekSkladnika; ++k) {
            QWidget* w = wzor[k];
            QWidget* nowa = nullptr;
            // The kind of the pattern control decides what is created, and whatever is neither an
            // editor, a combo box nor a line edit becomes a label. A new kind of control in the
            // block needs a branch here.
            if (dynamic_cast<TMEditor*>(w) != nullptr) {
                auto* e = new TMEditor(SBox, QStringLiteral("%1_%2").arg(w->objectName()).arg(j + 1));
                e->setAlignment(Qt::AlignRight);
                PowiazTekstyEdytora(e);
                nowa = e;
            } else if (qobject_cast<QComboBox*>(w) != nullptr) {
                nowa = new QComboBox(SBox);
            } else if (qobject_cast<QLineEdit*>(w) != nullptr) {
                nowa = new QLineEdit(SBox);
            } else {
                auto* l = new QLabel(SBox);
                if (k == sLblSkladnik) {
                    l->setFont(w->font());
                    l->setPalette(w->palette());
                }
                nowa = l;
            }
            if (nowa->objectName().isEmpty())
                nowa->setObjectName(QStringLiteral("%1_%2").arg(w->objectName()).arg(j + 1));
            // Block j lies j steps below the pattern; with a step of 70 the third block, j = 2,
            // starts 140 pixels lower. It stays hidden until DostosujSkladnikAkcyzy decides what
            // to show.
            nowa->setGeometry(w->x(), w->y() + FKrokSkladnika * j, w->width(), w->height());
            nowa->setVisible(false);
            if (qobject_cast<QLabel*>(nowa) == nullptr)
                PowiazZmiane(nowa);
            blok[k] = nowa;
        }
        FSkladniki.append(blok);
    }
    SBox->setMinimumHeight(FKrokSkladnika * int(FSkladniki.size()));
    SBox->resize(std::max(SBox->width(), SBox->minimumWidth()), FKrokSkladnika * int(FSkladniki.size()));
    // Headers, captions and the groups offered are given to every block once it exists.
    for (int j = 0; j < FSkladniki.size(); ++j) {
        auto& b = FSkladniki[j];
        auto tekst = [this](QWidget* w, const char* id, const char* domyslny) {
            static_cast<QLabel*>(w)->setText(Tekst(id, domyslny));
        };
        static_cast<QLabel*>(b[sLblSkladnik])->setText(Tekst("str_00060", "SKŁADNIK ") + QString::number(j + 1));
        auto* cb = static_cast<QComboBox*>(b[sCbGrAkc]);
        // An empty group list marks a block not yet taken; the goods-dependent captions come with its refresh.
        if (cb->count() == 0) {
            tekst(b[sLblKodCN], "str_00061", "Kod CN:");
            tekst(b[sLblGrAkc], "str_00062", "Grupa akcyzowa:");
            tekst(b[sLblIleAkcJM], "str_00063", "akc. j.m.");
            tekst(b[sLblAkcJM], "str_00064", "akc. j.m.");
            tekst(b[sLblSklad], "str_00065", "Skład:");
            tekst(b[sLblCenaMax], "str_00066", "Cena max:");
            // Entry 0 means no group, so the group at list position i is entry i + 1;
            // DostosujSkladnikAkcyzy relies on this offset when it selects a group.
            cb->addItem(Tekst("CbItemsAdd", "<nie wybrana>"));
            for (int i = 0; i < ListaGrupAkcyzowych->PodajIlosc(); ++i) {
                ListaGrupAkcyzowych->UstawPozycje(i);
                auto* g = static_cast<TDmQORGrupaAkcyzowa*>(ListaGrupAkcyzowych->PodajElement());
                cb->addItem(u'[' + g->PodajKod() + u"] "_s + g->PodajNazwe());
            }
        }
    }
    // Editable controls are visited block by block, left to right.
    QWidget* poprzednia = nullptr;
    for (const auto& b : FSkladniki)
        for (int k : {sEdKodCN, sCbGrAkc, sMEdIleAkcJM, sMEdSklad, sMEdCenaMax}) {
            if (poprzednia != nullptr)
                setTabOrder(poprzednia, b[k]);
            poprzednia = b[k];
        }
}

void TFmQORFormularzTowaru::UlozBlokSkladnika()
{
    auto& b = FSkladniki.first();
    // A label as wide as the widest of the captions it may be given, translated texts included.
    auto szerokosc = [this](QWidget* w, std::initializer_list<std::pair<const char*, const char*>> teksty,
                            const QString& dopisek = QString()) {
        auto* l = static_cast<QLabel*>(w);
        // The label itself is used for measuring, so its own font and margins count; its text is
        // put back afterwards.
        const QString byl = l->text();
        int s = 0;
        for (const auto& [id, domyslny] : teksty) {
            l->setText(Tekst(id, domyslny) + dopisek);
            s = std::max(s, l->sizeHint().width());
        }
        l->setText(byl);
        return s;
    };
    const QFontMetrics fm(b[sMEdSklad]->font());
    int h = 22;
    for (int k : {sEdKodCN, sCbGrAkc, sMEdIleAkcJM, sMEdSklad, sMEdCenaMax})
        h = std::max(h, b[k]->sizeHint().height());
    const int naglowek = std::max(18, b[sLblSkladnik]->sizeHint().height());
    const int y1 = naglowek + 2;
    // With a header of 18 and a row height of 22, the rows start at 20 and 44, and the step set at
    // the end becomes at least 70.
    const int y2 = y1 + h + 2;
    const int odstep = 4;
    const int edytor = std::max(90, fm.horizontalAdvance(u"9 999 999,9999"_s) + 12);
    const int kodCN = std::max(140, fm.horizontalAdvance(u'0') * 12 + 12);
    auto postaw = [&b, h](int k, int x, int y, int w) { b[k]->setGeometry(x, y, w, h); };

    b[sLblSkladnik]->setGeometry(4, 0, szerokosc(b[sLblSkladnik], {{"str_00060", "SKŁADNIK "}}, u"99"_s), naglowek);
    postaw(sLblKodCN, 4, y1, szerokosc(b[sLblKodCN], {{"LblKodCNCaption", "Kod CN:"}, {"str_00061", "Kod CN:"}}));
    // QRect::right() is the last pixel inside, x + width - 1, hence the + 1: a label at 4 with
    // width 50 ends at 53, and the editor starts at 58.
    postaw(sEdKodCN, b[sLblKodCN]->geometry().right() + 1 + odstep, y1, kodCN);
    postaw(sLblIleAkcJM, 4, y2,
           szerokosc(b[sLblIleAkcJM], {{"LblIleAkCaption", "Przelicznik: 1 szt. ="}, {"str_00063", "akc. j.m."}}));
    postaw(sMEdIleAkcJM, b[sLblIleAkcJM]->geometry().right() + 1 + odstep, y2, edytor);
    postaw(sLblAkcJM, b[sMEdIleAkcJM]->geometry().right() + 1 + odstep, y2,
           szerokosc(b[sLblAkcJM], {{"LblAkcJMCaption", "akc. j.m."}, {"str_00064", "akc. j.m."}}));
    // The group and the composition share a column of captions, right of the CN code and the factor.
    const int x2 = std::max(b[sEdKodCN]->geometry().right(), b[sLblAkcJM]->geometry().right()) + 1 + 12;
    const int podpis = szerokosc(b[sLblGrAkc], {{"LblGrAkcCaption", "Grupa akcyzowa:"}, {"str_00062", "Grupa akcyzowa:"},
                                                {"LblSkladCaption_00002", "Skład:"}, {"str_00065", "Skład:"},
                                                {"LblCaption", "Skład:"}, {"LblCaption_00001", "Zaw. % alkoholu:"},
                                                {"LblCaption_00002", "Stopień plato:"},
                                                {"mQORFoDostosujLblCaption", "Wartość opałowa:"}});
    postaw(sLblGrAkc, x2, y1, podpis);
    postaw(sLblSklad, x2, y2, podpis);
    const int x3 = x2 + podpis + odstep;
    postaw(sMEdSklad, x3, y2, edytor);
    postaw(sLblCenaMax, b[sMEdSklad]->geometry().right() + 1 + 6, y2,
           szerokosc(b[sLblCenaMax], {{"LblCenaMCaption", "Cena max:"}, {"str_00066", "Cena max:"}}));
    postaw(sMEdCenaMax, b[sLblCenaMax]->geometry().right() + 1 + odstep, y2, edytor);
    postaw(sCbGrAkc, x3, y1, std::max(270, b[sMEdCenaMax]->geometry().right() + 1 - x3));
    // Home positions of the columns. DostosujSkladnikAkcyzy adds its shift to these and not to the
    // current x, so repeated refreshes do not push the controls further and further.
    for (int k = 0; k < LiczbaKontrolekSkladnika; ++k)
        FXSkladnika[k] = b[k]->x();
    FKrokSkladnika = std::max(KrokSkladnika, y2 + h + 4);
    SBox->setMinimumSize(b[sCbGrAkc]->geometry().right() + 1 + 6, FKrokSkladnika);
}

// Gives -1 for null, for a control outside SBox and for a block's labels, which are not among the
// editable controls searched.
int TFmQORFormularzTowaru::PodajSkladnikAkcyzy(QWidget* kontrolka) const
{
    if (kontrolka == nullptr || kontrolka->parentWidget() != SBox)
        return -1;
    for (int j = 0; j < FSkladniki.size(); ++j)
        for (int k : {sEdKodCN, sCbGrAkc, sMEdIleAkcJM, sMEdSklad, sMEdCenaMax})
            if (FSkladniki[j][k] == kontrolka)
                return j;
    return -1;
}

// A negative nr refreshes all blocks and first creates the ones lacking; otherwise only block nr
// is refreshed, and an nr with no block changes none.
void TFmQORFormularzTowaru::DostosujSkladnikAkcyzy(int nr)
{
    TDmQORTowar& t = PodajTowar();
    if (nr < 0)
        UtworzWierszeSkladnikowAkcyzy();
    // The lower bound is 0 here but 1 when blocks are created: a goods without components still
    // has the first block, which then shows just its CN code.
    const int n = std::clamp(t.PodajAkcyzowy(), 0, MaksSkladnikowAkcyzy);
    const bool mozna = CzyMoznaZmieniacPole(20) && CzyMoznaZmieniacTowar();
    QString jednostka = Tekst("frg", "szt");
    if (t.PodajJMId() >= 0 && ListaJednostek->ZnajdzElement(t.PodajJMId(), -1)) {
        QString opis;
        ListaJednostek->PodajOpisElementu(opis);
        jednostka = opis.trimmed();
    }
    // The label reads as an amount, so a unit without a leading digit gets 1 in front: szt becomes
    // 1 szt, while 100 ml stays as it is.
    if (jednostka.isEmpty() || !jednostka.at(0).isDigit())
        jednostka = u"1 "_s + jednostka;
    for (int j = 0; j < FSkladniki.size(); ++j) {
        if (nr >= 0 && nr != j)
            continue;
        auto& b = FSkladniki[j];
        const bool wUzyciu = j < n;
        // There may be fewer records than components. With three components and two records the
        // third block has akcyza null, an empty CN code and no group chosen.
        TQORTowAkcyza* akcyza = wUzyciu && j < t.PodajLiczbeAkcyz() ? t.PodajAkcyze(j) : nullptr;
        TDmQORGrupaAkcyzowa* grupa = nullptr;
        // ZnajdzElement also makes the found group current in the shared list; both PodajElement
        // here and PodajPozycje below depend on it, so nothing may move the list in between.
        if (akcyza != nullptr && akcyza->GrAkcId() >= 0 && ListaGrupAkcyzowych->ZnajdzElement(akcyza->GrAkcId(), -1))
            grupa = static_cast<TDmQORGrupaAkcyzowa*>(ListaGrupAkcyzowych->PodajElement());
        b[sLblSkladnik]->setVisible(wUzyciu && n >= 2);
        // The first block's CN code belongs to the goods itself and not to an excise record, so it
        // is visible even with no components.
        const bool cn = j == 0 || wUzyciu;
        b[sLblKodCN]->setVisible(cn);
        b[sEdKodCN]->setVisible(cn);
        b[sEdKodCN]->setEnabled(cn && mozna);
        if (cn)
            static_cast<QLineEdit*>(b[sEdKodCN])->setText(j == 0 ? t.PodajKodCN()
                                                                 : akcyza != nullptr ? akcyza->PodajKodCN() : QString());
        b[sLblGrAkc]->setVisible(wUzyciu);
        b[sCbGrAkc]->setVisible(wUzyciu);
        b[sCbGrAkc]->setEnabled(wUzyciu && mozna);
        static_cast<QComboBox*>(b[sCbGrAkc])->setCurrentIndex(grupa != nullptr ? ListaGrupAkcyzowych->PodajPozycje() + 1 : 0);
        const bool jest = grupa != nullptr;
        auto* lblIle = static_cast<QLabel*>(b[sLblIleAkcJM]);
        lblIle->setVisible(jest);
        lblIle->setText(Tekst("str_00067", "Przelicznik: ") + jednostka + u" ="_s);
        // Captions take the width of their text and keep the height of the row.
        lblIle->resize(lblIle->sizeHint().width(), lblIle->height());
        b[sMEdIleAkcJM]->setVisible(jest);
        UstawEdytor(b[sMEdIleAkcJM], jest && mozna);
        auto* lblJm = static_cast<QLabel*>(b[sLblAkcJM]);
        lblJm->setVisible(jest);
        const int skladRodzaj = jest ? grupa->PodajSklad() : 0;
        if (jest) {
            QString jm = grupa->PodajDodJM().trimmed();
            if (jm.isEmpty())
                jm = grupa->PodajAkcJM().trimmed();
            // A unit that starts with a digit is shown as a multiplier: 100 l becomes x 100 l,
            // while hl is left unchanged.
            if (!jm.isEmpty() && jm.at(0).isDigit())
                jm = Tekst("str_00068", "x ") + jm;
            lblJm->setText(jm);
            lblJm->resize(lblJm->sizeHint().width(), lblJm->height());
            // The factor's editor and unit follow its label, whose width depends on the unit text.
            b[sMEdIleAkcJM]->move(lblIle->x() + lblIle->width() + 4, b[sMEdIleAkcJM]->y());
            lblJm->move(b[sMEdIleAkcJM]->x() + b[sMEdIleAkcJM]->width() + 4, lblJm->y());
        }
        // A long unit name moves the group and composition columns of the block to the right of its factor.
        const int przesuniecie = jest ? std::max(0, lblJm->x() + lblJm->width() + 12 - FXSkladnika[sLblGrAkc]) : 0;
        // If the group column's home is 300 and the unit label ends at 310, the shift is 310 + 12
        // - 300 = 22 for all six controls; without a group it is 0 and they return home.
        for (int k : {sLblGrAkc, sCbGrAkc, sLblSklad, sMEdSklad, sLblCenaMax, sMEdCenaMax})
            b[k]->move(FXSkladnika[k] + przesuniecie, b[k]->y());
        if (const int prawa = b[sCbGrAkc]->x() + b[sCbGrAkc]->width() + 6; prawa > SBox->minimumWidth()) {
            SBox->setMinimumWidth(prawa);
            SBox->resize(prawa, SBox->height());
        }
        auto* lblSklad = static_cast<QLabel*>(b[sLblSklad]);
        switch (skladRodzaj) {
        case 1: lblSklad->setText(Tekst("LblCaption_00001", "Zaw. % alkoholu:")); break;
        case 2: lblSklad->setText(Tekst("LblCaption_00002", "Stopień plato:")); break;
        case 3: lblSklad->setText(Tekst("mQORFoDostosujLblCaption", "Wartość opałowa:")); break;
        default: lblSklad->setText(Tekst("LblCaption", "Skład:")); break;
        }
        lblSklad->setVisible(skladRodzaj >= 1 && skladRodzaj <= 3);
        lblSklad->resize(lblSklad->sizeHint().width(), lblSklad->height());
        // Right-aligned to the group label, never left of it.
        QWidget* lblGr = b[sLblGrAkc];
        const int prawa = lblGr->x() + lblGr->width();
        // With the group label from 300 to 410, a caption 40 wide starts at 370; one 130 wide
        // would start at 280 and is held at 300.
        lblSklad->move(std::max(lblGr->x(), prawa - lblSklad->width()), lblSklad->y());
        b[sMEdSklad]->setVisible(skladRodzaj != 0);
        UstawEdytor(b[sMEdSklad], skladRodzaj != 0 && mozna);
        const bool cenaMax = jest && (grupa->PodajWzor() == 1 || grupa->PodajWzor() == 2);
        b[sLblCenaMax]->setVisible(cenaMax);
        b[sMEdCenaMax]->setVisible(cenaMax);
        UstawEdytor(b[sMEdCenaMax], cenaMax && mozna);
    }
}
