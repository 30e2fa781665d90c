#include "goods/ui/FmQORFormularzTowaru.h"

#include "framework/ui/MEditor.h"
#include "goods/DmQORGrupaAkcyzowa.h"
#include "goods/DmQORListaGrupAkcyzowych.h"
#include "goods/DmQORListaJednostek.h"
#include "goods/DmQORTowar.h"
#include "platform/korvel/MLgTools.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace
{

constexpr int MaksSkladnikowAkcyzy = 99;

} // namespace

void TFmQORFormularzTowaru::UtworzWierszeSkladnikowAkcyzy()
{
    const int liczba = std::clamp(PodajTowar().PodajAkcyzowy(), 1, MaksSkladnikowAkcyzy);
    const auto wzor = FSkladniki.first();
    while (FSkladniki.size() < liczba) {
        const int j = int(FSkladniki.size());
        std::array<QWidget*, LiczbaKontrolekSkladnika> blok{};
        for (int k = 0; k < LiczbaKontrolekSkladnika; ++k) {
            QWidget* w = wzor[k];
            QWidget* nowa = nullptr;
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
            nowa->setGeometry(w->x(), w->y() + KrokSkladnika * j, w->width(), w->height());
            nowa->setVisible(false);
            if (qobject_cast<QLabel*>(nowa) == nullptr)
                PowiazZmiane(nowa);
            blok[k] = nowa;
        }
        FSkladniki.append(blok);
    }
    SBox->setMinimumHeight(KrokSkladnika * int(FSkladniki.size()));
    SBox->resize(SBox->width(), KrokSkladnika * int(FSkladniki.size()));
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

void TFmQORFormularzTowaru::DostosujSkladnikAkcyzy(int nr)
{
    TDmQORTowar& t = PodajTowar();
    if (nr < 0)
        UtworzWierszeSkladnikowAkcyzy();
    const int n = std::clamp(t.PodajAkcyzowy(), 0, MaksSkladnikowAkcyzy);
    const bool mozna = CzyMoznaZmieniacPole(20) && CzyMoznaZmieniacTowar();
    QString jednostka = Tekst("frg", "szt");
    if (t.PodajJMId() >= 0 && ListaJednostek->ZnajdzElement(t.PodajJMId(), -1)) {
        QString opis;
        ListaJednostek->PodajOpisElementu(opis);
        jednostka = opis.trimmed();
    }
    if (jednostka.isEmpty() || !jednostka.at(0).isDigit())
        jednostka = u"1 "_s + jednostka;
    for (int j = 0; j < FSkladniki.size(); ++j) {
        if (nr >= 0 && nr != j)
            continue;
        auto& b = FSkladniki[j];
        const bool wUzyciu = j < n;
        TQORTowAkcyza* akcyza = wUzyciu && j < t.PodajLiczbeAkcyz() ? t.PodajAkcyze(j) : nullptr;
        TDmQORGrupaAkcyzowa* grupa = nullptr;
        if (akcyza != nullptr && akcyza->GrAkcId() >= 0 && ListaGrupAkcyzowych->ZnajdzElement(akcyza->GrAkcId(), -1))
            grupa = static_cast<TDmQORGrupaAkcyzowa*>(ListaGrupAkcyzowych->PodajElement());
        b[sLblSkladnik]->setVisible(wUzyciu && n >= 2);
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
        lblIle->adjustSize();
        b[sMEdIleAkcJM]->setVisible(jest);
        UstawEdytor(b[sMEdIleAkcJM], jest && mozna);
        auto* lblJm = static_cast<QLabel*>(b[sLblAkcJM]);
        lblJm->setVisible(jest);
        const int skladRodzaj = jest ? grupa->PodajSklad() : 0;
        if (jest) {
            QString jm = grupa->PodajDodJM().trimmed();
            if (jm.isEmpty())
                jm = grupa->PodajAkcJM().trimmed();
            if (!jm.isEmpty() && jm.at(0).isDigit())
                jm = Tekst("str_00068", "x ") + jm;
            lblJm->setText(jm);
            // The factor's editor and unit follow its label, whose width depends on the unit text.
            b[sMEdIleAkcJM]->move(lblIle->x() + lblIle->width() + 4, b[sMEdIleAkcJM]->y());
            lblJm->move(b[sMEdIleAkcJM]->x() + b[sMEdIleAkcJM]->width() + 4, lblJm->y());
        }
        auto* lblSklad = static_cast<QLabel*>(b[sLblSklad]);
        switch (skladRodzaj) {
        case 1: lblSklad->setText(Tekst("LblCaption_00001", "Zaw. % alkoholu:")); break;
        case 2: lblSklad->setText(Tekst("LblCaption_00002", "Stopień plato:")); break;
        case 3: lblSklad->setText(Tekst("mQORFoDostosujLblCaption", "Wartość opałowa:")); break;
        default: lblSklad->setText(Tekst("LblCaption", "Skład:")); break;
        }
        lblSklad->setVisible(skladRodzaj >= 1 && skladRodzaj <= 3);
        lblSklad->adjustSize();
        // Right-aligned to the group label, never left of it.
        QWidget* lblGr = b[sLblGrAkc];
        const int prawa = lblGr->x() + lblGr->width();
        lblSklad->move(std::max(lblGr->x(), prawa - lblSklad->width()), lblSklad->y());
        b[sMEdSklad]->setVisible(skladRodzaj != 0);
        UstawEdytor(b[sMEdSklad], skladRodzaj != 0 && mozna);
        const bool cenaMax = jest && (grupa->PodajWzor() == 1 || grupa->PodajWzor() == 2);
        b[sLblCenaMax]->setVisible(cenaMax);
        b[sMEdCenaMax]->setVisible(cenaMax);
        UstawEdytor(b[sMEdCenaMax], cenaMax && mozna);
    }
}
