/*
 * Logs why a singleton could not be made: its constructor is open to everyone or out of reach, or
 * it threw while running.
 */
#include "client/core/Singleton.h"

#include "base/Log.h"
#include "client/core/TypeName.h"

namespace Velk::Detail
{

void ReportNoHiddenConstructor(const std::type_info& type)
{
    Engine::Log::Error("单例 Singleton<{}> 类中没有定义 private 或 protected 构造函数，单例创建失败!",
                       ShortTypeName(type));
}

void ReportFailedConstruction(const std::type_info& type, const std::string& failure)
{
    Engine::Log::Error("游戏内部错误。单例 Singleton<{}> 创建失败：{}", ShortTypeName(type), failure);
}

} // namespace Velk::Detail
