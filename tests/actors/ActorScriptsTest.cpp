/*
 * Checks that script classes can be made by name, that their methods can be called by name with
 * the parameters of the calling agent, and how a filter picks method names.
 */
#include "actors/scripts/ActorScripts.h"
#include "actors/scripts/ActorScriptAgent.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

class Spring final : public ActorFuncScript {};

TEST(ActorScriptsTest, AMethodCalledByNameSeesTheParametersOfItsAgentsRow)
{
    ScriptType type = DescribeScript<Spring>("Test.Spring");
    type.InstanceMethods.Add("Height", [](Object& self, const ScriptArgs& args) {
        return std::any(self.As<Spring>()->GetParam<int>("power").value_or(0) * std::any_cast<int>(args.at(0)));
    });
    ReflectionUtil::Register(type);
    const Ref<ActorFuncScript> spring = ReflectionUtil::New<ActorFuncScript>("Test.Spring");
    spring->Init("spring");

    ActorScriptAgent weak(1);
    weak.AddFunc(*spring);
    // The two agents share one script object, but a parameter is kept for the agent that was added
    // last. The second value replaces the first, so weak gets 2 * 10 = 20, and the later 5 goes to
    // strong for 50.
    spring->SetParam("power", 1).SetParam("power", 2);
    ActorScriptAgent strong(2);
    strong.AddFunc(*spring);
    spring->SetParam("power", 5);

    EXPECT_EQ(std::any_cast<int>(weak.Invoke("spring", "Height", {10})), 20);
    EXPECT_EQ(std::any_cast<int>(strong.Invoke("spring", "Height", {10})), 50);
    // An unknown method or script gives an empty result, not an exception.
    EXPECT_FALSE(weak.Invoke("spring", "Depth", {}).has_value());
    EXPECT_FALSE(weak.Invoke("trap", "Height", {}).has_value());
    // Parameters keep the type they were set with, and an int is not converted to a float.
    EXPECT_THROW(spring->GetParam<float>("power"), std::bad_any_cast);
}

TEST(ActorScriptsTest, MakingAnUnknownOrAWrongClassThrows)
{
    EXPECT_TRUE(ReflectionUtil::New<ActorScripts::Com_Obstacle>("Velmora.ActorScripts.Com_Obstacle"));
    // This class exists but is no Spring; the next name lacks its namespace and is not found.
    EXPECT_THROW(ReflectionUtil::New<Spring>("Velmora.ActorScripts.Com_Obstacle"), Error);
    EXPECT_THROW(ReflectionUtil::New<Spring>("Com_Obstacle"), Error);
}

TEST(ActorScriptsTest, NameFilterTakesPrefixesSuffixesAndWholeNames)
{
    for (const char* name : {"On_Hit", "Door_Open", "Tick"})
        EXPECT_TRUE(ScriptMethodInfo::Check(name, "On_;_Open;Tick")) << name;
    // OnHit lacks the underscore of the prefix, Door_Opened goes on after the suffix, and Ticks is
    // longer than the whole name.
    for (const char* name : {"OnHit", "Door_Opened", "Ticks"})
        EXPECT_FALSE(ScriptMethodInfo::Check(name, "On_;_Open;Tick")) << name;
    EXPECT_TRUE(ScriptMethodInfo::Check("anything", "*"));
}

} // namespace
} // namespace Velmora
