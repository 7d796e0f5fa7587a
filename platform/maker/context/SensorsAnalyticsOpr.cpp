#include "maker/context/SensorsAnalyticsOpr.h"

#include "maker/base/MakerFiles.h"
#include "maker/base/VQMemoryManager.h"
#include "maker/log/ErrLog.h"

#include <json/json.h>

#include <memory>
#include <sstream>

namespace {
CSensorsAnalyticsOpr* g_instance = nullptr;
}

CSensorsAnalyticsOpr* CSensorsAnalyticsOpr::Instance()
{
    if (!g_instance) {
        g_instance = new CSensorsAnalyticsOpr;
        CVQMemoryManager::AddMemoryInfo(g_instance, __FILE__, __LINE__);
    }
    return g_instance;
}

void CSensorsAnalyticsOpr::Release()
{
    MvDelete(g_instance);
}

CString CSensorsAnalyticsOpr::GetEventLogPath() const
{
    return VqCls::oth::CErrLog::Instance()->GetErrorLogDir() + L"\\SensorsEvents.log";
}

int CSensorsAnalyticsOpr::DoCommand(const CString& eventName, const CString& propertiesJson)
{
    if (eventName.IsEmpty())
        return 0;
    Json::Value event(Json::objectValue);
    event["event"] = eventName.ToUtf8();
    const std::string properties = propertiesJson.ToUtf8();
    Json::Value parsed;
    Json::CharReaderBuilder reader;
    std::string errors;
    std::istringstream input(properties);
    if (!properties.empty() && Json::parseFromStream(reader, input, &parsed, &errors))
        event["properties"] = parsed;
    else
        event["properties"] = properties;
    event["time"] = maker::NowText(false).ToUtf8();

    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    if (!maker::AppendUtf8(GetEventLogPath(), Json::writeString(writer, event) + "\n"))
        return 0;
    ++m_count;
    return 1;
}
