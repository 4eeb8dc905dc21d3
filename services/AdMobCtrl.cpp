#include "services/AdMobCtrl.hpp"

#include "core/Consts.hpp"
#include "engine/routine/Waits.hpp"
#include "frontend/CanvasList.hpp"
#include "services/GDPRpopup.hpp"

void AdMobCtrl::CheckingNetwork() {
    if (CO_CheckingNetwork.IsRunning()) return;
    CO_CheckingNetwork = StartCoroutine(IE_CheckingNetwork());
}

engine::Routine AdMobCtrl::IE_CheckingNetwork() {
    while (!RealTimeData::IsOnline()) co_await engine::WaitForSecondsRealtime(1.0f);
    if (CanvasList* c = CanvasList::instance) {
        if (engine::GameObject* notice = c->GO_PropsForTitle[Consts::PropsForTitle::NetworkNotConnection])
            notice->SetActive(false);
    }
    if (!RealTimeData::isGDPRDone && GDPRpopup::instance) GDPRpopup::instance->Init();
}
