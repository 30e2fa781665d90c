/*
 * Places filter controls from left to right and breaks them into lines between groups, not inside
 * one. Linie chooses the breaks from the group widths that SzerokoscGrupy measures, and Uloz walks
 * those lines. heightForWidth runs Uloz to measure and setGeometry runs it to place, so the height
 * reported and the positions given come from the same breaks. Hidden controls stay in the list but
 * take neither width nor spacing.
 */
#include "goods/ui/UkladLiniiFiltrow.h"

#include <QWidget>
#include <algorithm>

TUkladLiniiFiltrow::TUkladLiniiFiltrow(QWidget* rodzic) : QLayout(rodzic) {}

// Deletes the layout items, which the list owns; the controls themselves belong to their parent
// widget. The loop ends when takeAt finds the list empty and gives null.
TUkladLiniiFiltrow::~TUkladLiniiFiltrow()
{
    while (QLayoutItem* element = takeAt(0))
        delete element;
}

void TUkladLiniiFiltrow::NowaGrupa()
{
    FNowaGrupa = true;
}

void TUkladLiniiFiltrow::DodajKontrolke(QWidget* kontrolka, int rozciagniecie)
{
    // Gives the control the parent widget of the layout, so it is shown in the right window.
    addChildWidget(kontrolka);
    FElementy.append({new QWidgetItem(kontrolka), rozciagniecie, FNowaGrupa});
    FNowaGrupa = false;
    invalidate();
}

void TUkladLiniiFiltrow::addItem(QLayoutItem* element)
{
    FElementy.append({element, 0, FNowaGrupa});
    FNowaGrupa = false;
    invalidate();
}

int TUkladLiniiFiltrow::count() const
{
    return int(FElementy.size());
}

QLayoutItem* TUkladLiniiFiltrow::itemAt(int indeks) const
{
    return indeks >= 0 && indeks < FElementy.size() ? FElementy[indeks].Element : nullptr;
}

// Ownership of the element passes to the caller.
QLayoutItem* TUkladLiniiFiltrow::takeAt(int indeks)
{
    if (indeks < 0 || indeks >= FElementy.size())
        return nullptr;
    const TElement e = FElementy.takeAt(indeks);
    // The group goes on with the element that followed.
    if (e.PoczatekGrupy && indeks < FElementy.size())
        FElementy[indeks].PoczatekGrupy = true;
    invalidate();
    return e.Element;
}

Qt::Orientations TUkladLiniiFiltrow::expandingDirections() const
{
    return Qt::Horizontal;
}

bool TUkladLiniiFiltrow::hasHeightForWidth() const
{
    return true;
}

int TUkladLiniiFiltrow::heightForWidth(int szerokosc) const
{
    return Uloz(QRect(0, 0, szerokosc, 0), false);
}

// Leaves in `za` the index just past the group, which callers use as the next start. The element
// at `od` is taken whatever its flag, so each call moves on by at least one and their loops end.
// Visible widths 20, 50 and 80 with spacing 6 give 162.
int TUkladLiniiFiltrow::SzerokoscGrupy(int od, int& za) const
{
    int szerokosc = 0;
    za = od;
    while (za < FElementy.size() && (za == od || !FElementy[za].PoczatekGrupy)) {
        const QLayoutItem* e = FElementy[za].Element;
        if (!e->isEmpty())
            szerokosc += (szerokosc > 0 ? spacing() : 0) + e->sizeHint().width();
        ++za;
    }
    return szerokosc;
}

QSize TUkladLiniiFiltrow::minimumSize() const
{
    // The widest group: a narrower line would have to cut it.
    int szerokosc = 0;
    for (int i = 0, za = 0; i < FElementy.size(); i = za)
        szerokosc = std::max(szerokosc, SzerokoscGrupy(i, za));
    // The height is that of a single line; the height of wrapped lines comes from heightForWidth.
    const QMargins m = contentsMargins();
    return {szerokosc + m.left() + m.right(), WysokoscLinii(0, int(FElementy.size())) + m.top() + m.bottom()};
}

QSize TUkladLiniiFiltrow::sizeHint() const
{
    int szerokosc = 0;
    for (int i = 0, za = 0; i < FElementy.size(); i = za) {
        const int grupa = SzerokoscGrupy(i, za);
        if (grupa > 0)
            szerokosc += (szerokosc > 0 ? spacing() : 0) + grupa;
    }
    const QMargins m = contentsMargins();
    return {szerokosc + m.left() + m.right(), WysokoscLinii(0, int(FElementy.size())) + m.top() + m.bottom()};
}

// With width 250, spacing 6 and groups of 100, 120 and 90, the second brings the line to 226 and
// the third would need 322, so it starts a new line. A group wider than the line stays whole on a
// line of its own, and a hidden group never causes a break.
QList<int> TUkladLiniiFiltrow::Linie(int szerokosc) const
{
    QList<int> linie;
    int zajete = 0;
    for (int i = 0, za = 0; i < FElementy.size(); i = za) {
        const int grupa = SzerokoscGrupy(i, za);
        if (linie.isEmpty())
            linie.append(i);
        else if (grupa > 0 && zajete > 0 && zajete + spacing() + grupa > szerokosc) {
            linie.append(i);
            zajete = 0;
        }
        if (grupa > 0)
            zajete += (zajete > 0 ? spacing() : 0) + grupa;
    }
    return linie;
}

int TUkladLiniiFiltrow::WysokoscLinii(int od, int doIndeksu) const
{
    int wysokosc = 0;
    for (int i = od; i < doIndeksu; ++i)
        if (!FElementy[i].Element->isEmpty())
            wysokosc = std::max(wysokosc, FElementy[i].Element->sizeHint().height());
    return wysokosc;
}

int TUkladLiniiFiltrow::Uloz(const QRect& obszar, bool ustaw) const
{
    const QRect wnetrze = obszar.marginsRemoved(contentsMargins());
    const QList<int> linie = Linie(wnetrze.width());
    int y = wnetrze.top();
    for (int l = 0; l < linie.size(); ++l) {
        const int od = linie[l];
        const int doIndeksu = l + 1 < linie.size() ? linie[l + 1] : int(FElementy.size());
        const int wysokosc = WysokoscLinii(od, doIndeksu);
        if (l > 0)
            y += spacing();
        if (ustaw) {
            int zajete = 0, rozciagniecia = 0, widoczne = 0;
            for (int i = od; i < doIndeksu; ++i) {
                if (FElementy[i].Element->isEmpty())
                    continue;
                zajete += FElementy[i].Element->sizeHint().width();
                rozciagniecia += FElementy[i].Rozciagniecie;
                ++widoczne;
            }
            zajete += std::max(0, widoczne - 1) * spacing();
            // On a line that is too narrow nothing is shared out, and the controls keep their
            // hinted widths.
            int wolne = std::max(0, wnetrze.width() - zajete);
            int x = wnetrze.left();
            for (int i = od; i < doIndeksu; ++i) {
                QLayoutItem* e = FElementy[i].Element;
                if (e->isEmpty())
                    continue;
                int w = e->sizeHint().width();
                if (rozciagniecia > 0 && FElementy[i].Rozciagniecie > 0) {
                    // Dividing what is left by the stretch still to come gives the rounding
                    // remainder to the last control: 100 pixels over three stretches of 1 become
                    // 33, 33 and 34. Width cut off by a control's maximum is not passed on to the
                    // others.
                    const int dodatek = wolne * FElementy[i].Rozciagniecie / rozciagniecia;
                    w = std::min(w + dodatek, e->maximumSize().width());
                    wolne -= dodatek;
                    rozciagniecia -= FElementy[i].Rozciagniecie;
                }
                const int h = std::min(wysokosc, e->maximumSize().height());
                // Lower controls are centred on the line: a height of 24 on a line of 30 starts 3
                // pixels down.
                e->setGeometry(QRect(x, y + (wysokosc - h) / 2, w, h));
                x += w + spacing();
            }
        }
        y += wysokosc;
    }
    return y - wnetrze.top() + contentsMargins().top() + contentsMargins().bottom();
}

void TUkladLiniiFiltrow::setGeometry(const QRect& obszar)
{
    QLayout::setGeometry(obszar);
    Uloz(obszar, true);
}
