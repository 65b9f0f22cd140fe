#include "topics/harmony/choprotopic.h"

#include "topics/harmony/choprodrill.h"
#include "topics/harmony/choprodrillform.h"
#include "topics/harmony/choprolevel.h"
#include "topics/harmony/choproleveleditor.h"

namespace {
TChoProTopic g_advChoPro(219, "S_ADVCHOPRO");
TChoProTopic g_advParDic(248, "S_ADVPARDIC");
TChoProTopic g_choPro(213, "S_CHOPRO");
TChoProTopic g_parDic(249, "S_PARDIC");
}

TChoProTopic &choProTopic(int number)
{
    switch (number) {
    case 219: return g_advChoPro;
    case 248: return g_advParDic;
    case 249: return g_parDic;
    default: return g_choPro;
    }
}

void registerHarmonyTopics()
{
    registerTopic(&g_advChoPro);
    registerTopic(&g_advParDic);
    registerTopic(&g_choPro);
    registerTopic(&g_parDic);
}

TChoProTopic::TChoProTopic(int number, const char *code) : TRegisteredTopic(number, code) {}

TDrill *TChoProTopic::createDrill(QObject *parent)
{
    return new TChoProDrill(this, parent);
}

TTopicLevel *TChoProTopic::createLevel()
{
    return new TChoProLevel;
}

TDrillForm *TChoProTopic::createDrillForm(TDrill *drill, QWidget *parent)
{
    return new TChoProDrillForm(qobject_cast<TChoProDrill *>(drill), parent);
}

QWidget *TChoProTopic::createLevelEditor(QWidget *parent)
{
    return new TSChoProLevelEditor(parent);
}
