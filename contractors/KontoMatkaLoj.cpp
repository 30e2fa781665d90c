#include "contractors/KontoMatkaLoj.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/xTools.h"

#include <QString>

using namespace Qt::StringLiterals;

bool SprawdzKontoMatkeLoj(int kontoId, int wybrane, const std::function<int(int kontoId)>& podajMatke)
{
    if (kontoId < 0)
        return true;
    // A chain longer than any real one is taken for a loop, so that damaged links cannot hang the window.
    for (int id = wybrane, krok = 0; id >= 0 && krok < 1000; ++krok) {
        if (id == kontoId) {
            TxTools::MsgBox(TMLgTools::GetString(u"QorWyDok_FQorFmKo"_s, u"MFoSbKontoMTxToolsMsgBox_00002"_s,
                                                 u"Konto nie może być swoim własnym kontem-matką."_s),
                            TMLgTools::GetString(u"QorWyDok_FQorFmKo"_s, u"MFoSbKontoMTxToolsMsgBox_00001"_s,
                                                 u"Powiązanie z kontem matką"_s),
                            TxTools::mbOK | TxTools::mbIconWarning);
            return false;
        }
        id = podajMatke(id);
    }
    return true;
}
