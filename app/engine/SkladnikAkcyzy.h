#pragma once

#include <QString>

// One excise item of a goods record; the numbers stay texts until the goods
// import stores them.
struct TSkladnikAkcyzy {
    QString KodCN;
    QString IleAkcJM;
    QString Sklad;
    QString CenaMax;
    QString NazwaGrupy;
    QString KodGrupy;
};
