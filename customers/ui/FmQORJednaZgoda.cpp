/*
 * Shows one consent as a frame that is stacked under the previous one, with its name, version,
 * text, decision box and status line. The constructor only builds the controls; WczytajZgode then
 * fetches the name and text, and UstawStan sets the decision and its status. The layout is
 * computed by hand in resizeEvent, which shares MiejsceStanu with PodajWysokosc so that the height
 * asked for and the placing agree. A longer status makes the frame taller, which is why UstawStan
 * ends by resizing it.
 */
#include "customers/ui/FmQORJednaZgoda.h"

#include "contractors/KluczeZdarzenOsob.h"
#include "contractors/SlownikiKontrahenta.h"
#include "customers/DmQORZgoda.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/dtTools.h"
#include "platform/korvel/ui/MemoTylkoDoOdczytu.h"

#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace FmQORJednaZgoda_detail
{

QString Tekst(const QString& id, const QString& domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQor1Zg_001"_s, id, domyslny);
}

// Grey boxes with dark grey Arial text; `powiekszenie` points larger for the consent's text.
void Wyglad(QWidget* w, int powiekszenie = 0)
{
    QFont f = w->font();
    f.setFamily(u"Arial"_s);
    // pointSizeF is -1 for a font sized in pixels. Without the test, adding 2 would shrink such a
    // font to 1 point.
    if (powiekszenie != 0 && f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() + powiekszenie);
    w->setFont(f);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(224, 224, 224));
    p.setColor(QPalette::Text, QColor(80, 80, 80));
    w->setPalette(p);
}

} // namespace FmQORJednaZgoda_detail

TFmQORJednaZgoda::TFmQORJednaZgoda(QWidget* rodzic, TFmQORJednaZgoda* poprzednia, TDmQORWDWykazy* wykazy,
                                   bool edytowalna, int zgId, bool wymagana, const QString& wersja,
                                   int formaDec, TDateTime dataDec)
    : QFrame(rodzic), Wykazy(wykazy), ZgId(zgId), Wersja(wersja), FormaDec(formaDec), DataDec(dataDec)
{
    using FmQORJednaZgoda_detail::Tekst;
    setObjectName(u"FmQORJednaZgoda"_s);
    resize(408, 163);
    // The place is taken once, from the previous frame's size at this moment: one at y 0 with
    // height 163 puts this one at y 163. If that frame grows later, this one does not move by
    // itself.
    move(poprzednia != nullptr ? QPoint(poprzednia->x(), poprzednia->y() + poprzednia->height())
                               : QPoint(0, 0));
    EdNazwa = new QLineEdit(this);
    EdNazwa->setObjectName(u"EdNazwa"_s);
    EdWersja = new QLineEdit(wersja, this);
    EdWersja->setObjectName(u"EdWersja"_s);
    for (QLineEdit* e : {EdNazwa, EdWersja}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        FmQORJednaZgoda_detail::Wyglad(e);
    }
    MemTekst = new QPlainTextEdit(this);
    MemTekst->setObjectName(u"MemTekst"_s);
    UstawMemoTylkoDoOdczytu(*MemTekst, true);
    MemTekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemTekst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FmQORJednaZgoda_detail::Wyglad(MemTekst, 2);
    CbZgoda = new QCheckBox(wymagana ? Tekst(u"TFmQORJeCbZgodaCaption"_s, u"ZGODA (WYMAGANA):"_s)
                                     : Tekst(u"TFmQORJeCbZgodaCaption_00001"_s, u"ZGODA:"_s),
                            this);
    CbZgoda->setObjectName(u"CbZgoda"_s);
    // The reversed direction puts the box to the right of its caption, next to the status.
    CbZgoda->setLayoutDirection(Qt::RightToLeft);
    CbZgoda->setEnabled(edytowalna);
    LblZgoda = new QLabel(this);
    LblZgoda->setObjectName(u"LblZgoda"_s);
    LblZgoda->setWordWrap(true);
    LblZgoda->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LblZgoda->setBuddy(CbZgoda);
    auto* bv = new QFrame(this);
    bv->setObjectName(u"Bv"_s);
    bv->setFrameShape(QFrame::HLine);
    bv->setFrameShadow(QFrame::Sunken);
    // The resize above came before the controls existed, so they are placed now. The argument is
    // not used, so nullptr is fine.
    resizeEvent(nullptr);
}

namespace FmQORJednaZgoda_detail
{

// The designed height holds one line of status under the text.
constexpr int WysokoscProjektu = 163, WysokoscWiersza = 20;

// The status starts after the check box, which is as wide as its caption needs.
QRect MiejsceStanu(const QCheckBox* cb, const QLabel* lbl, int w)
{
    // A check box that needs up to 165 pixels gives x = 8 + 165 + 14 = 187; one that needs 200
    // moves the status to 222. At width 408 the first case leaves 213 pixels for the status.
    const int x = std::max(187, 8 + std::max(165, cb->sizeHint().width()) + 14);
    return QRect(x, 0, std::max(40, w - x - 8), std::max(WysokoscWiersza, lbl->heightForWidth(w - x - 8)));
}

} // namespace FmQORJednaZgoda_detail

// Swaps the single status line of the designed height for the height the status needs now: 163 -
// 20 + 20 = 163 for one line, 175 if the wrapped text needs 32.
int TFmQORJednaZgoda::PodajWysokosc(int szerokosc) const
{
    namespace d = FmQORJednaZgoda_detail;
    return d::WysokoscProjektu - d::WysokoscWiersza + d::MiejsceStanu(CbZgoda, LblZgoda, szerokosc).height();
}

void TFmQORJednaZgoda::resizeEvent(QResizeEvent*)
{
    namespace d = FmQORJednaZgoda_detail;
    // The name and the text stretch with the frame; the version keeps to the right, the decision to the
    // bottom.
    const int w = width(), h = height();
    const QRect stan = d::MiejsceStanu(CbZgoda, LblZgoda, w);
    // At height 163 with one status line dol is 140, so the text box gets 98 pixels from y 36 and
    // ends 6 above the status.
    const int dol = h - 3 - stan.height();
    // The version keeps its designed 169 pixels unless its 20 digits need more in the font at hand.
    const int wersja = std::max(169, EdWersja->fontMetrics().horizontalAdvance(QString(20, u'0')) + 12);
    EdWersja->setGeometry(w - 10 - wersja, 8, wersja, 23);
    EdNazwa->setGeometry(8, 8, std::max(40, w - 24 - wersja), 23);
    MemTekst->setGeometry(8, 36, std::max(40, w - 18), std::max(20, dol - 42));
    CbZgoda->setGeometry(8, dol, stan.x() - 22, d::WysokoscWiersza);
    LblZgoda->setGeometry(stan.x(), dol, stan.width(), stan.height());
    // The line has no member of its own and is found by object name; renaming it in the
    // constructor would leave it unplaced.
    if (auto* bv = findChild<QFrame*>(u"Bv"_s))
        bv->setGeometry(0, h - 2, w, 2);
}

// Only the name comes from the consent record. The text is looked up by Wersja, so the person sees
// the wording of the version passed to the constructor even if the consent has moved on to
// another.
void TFmQORJednaZgoda::WczytajZgode()
{
    {
        auto zgoda = TDmQORWDBase::Utworz<TDmQORZgoda>(nullptr, Wykazy);
        zgoda->Wczytaj(ZgId);
        EdNazwa->setText(zgoda->PodajNazwe());
    }
    MemTekst->setPlainText(TDmQORZgoda::PodajTekstWersji(Wykazy, Wersja, ZgId, -1));
}

// edytowalna only chooses the status here; whether the box can be clicked was settled in the
// constructor. While a decision can still be made there is no status, and clearing it may make the
// frame lower again.
void TFmQORJednaZgoda::UstawStan(bool akceptacja, bool edytowalna, const QString& kodRejestracji)
{
    using FmQORJednaZgoda_detail::Tekst;
    CbZgoda->setChecked(akceptacja);
    if (edytowalna) {
        LblZgoda->clear();
        DopasujWysokosc();
        return;
    }
    TDateTime czas;
    int sklep = 0;
    QString stan;
    if (RozbierzKluczZdarzenia(kodRejestracji, czas, sklep)) {
        stan = (akceptacja ? Tekst(u"QORJeUstawStastrAStatusZ"_s, u"AKCEPTACJA"_s)
                           : Tekst(u"QORJeUstawStastrAStatusZ_00001"_s, u"ODMOWA"_s)) +
               Tekst(u"TFmQORJeUstawStastr_00002"_s, u" zarejestrowano: "_s) +
               TdtTools::ToString(czas, TdtTools::dtfDateTime);
        // A date below 0.1 counts as not given. The bracket appears when either the form or the
        // date of the decision is known.
        if (FormaDec != 0 || DataDec.Value() >= 0.1) {
            stan += Tekst(u"TFmQORJeUstawStastr_00003"_s, u" (decyzja "_s);
            if (DataDec.Value() >= 0.1)
                stan += TdtTools::ToString(DataDec, TdtTools::dtfDate);
            stan += u' ' + PodajOpisFormyZgody(FormaDec) + u')';
        }
    } else {
        // Without a readable registration key there is no time to show. An unticked consent is
        // then described as undecided, not as refused.
        stan = akceptacja ? Tekst(u"TFmQORJeUstawStastr_00001"_s, u"AKCEPTACJA"_s)
                          : Tekst(u"TFmQORJeUstawStastr"_s, u"nie było jeszcze decyzji"_s);
    }
    LblZgoda->setText(stan);
    DopasujWysokosc();
}

// Call it after the status text is set, because the height is measured from the label's current
// text.
void TFmQORJednaZgoda::DopasujWysokosc()
{
    resize(width(), PodajWysokosc(width()));
    // A hidden frame gets its resize event only when shown; the controls follow at once.
    resizeEvent(nullptr);
}

bool TFmQORJednaZgoda::CzyZaznaczona() const
{
    return CbZgoda->isChecked();
}
