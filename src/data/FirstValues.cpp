// Every cache of the player's state goes back to what a new process has, when a second game starts in one process.
// A field added to one of these classes belongs here too.

#include "foundation/FirstValues.h"
#include "data/Account.h"
#include "data/AdReward.h"
#include "data/Attendance.h"
#include "data/BattlePass.h"
#include "data/Box.h"
#include "data/Championship.h"
#include "data/Chapter.h"
#include "data/DailyMission.h"
#include "data/Deck.h"
#include "data/Emoji.h"
#include "data/GiftBox.h"
#include "data/Items.h"
#include "data/LoginReward.h"
#include "data/Luckyshot.h"
#include "data/MailBox.h"
#include "data/MatchResults.h"
#include "data/NoticeInfo.h"
#include "data/Ranking.h"
#include "data/RankingUserInfo.h"
#include "data/Reward.h"
#include "data/Shop.h"
#include "data/Skill.h"
#include "data/Spin.h"
#include "data/Tour.h"

namespace OV::Data {
namespace {

// clang-format off
const bool kRemembered = FirstValues::Remember(
    // Account.h
    Account::nick, Account::nick_open, Account::nick_unique, Account::nickChangeCount, Account::coin,
    Account::gem, Account::level, Account::exp, Account::maxExp, Account::stamina, Account::maxStamina,
    Account::staminaUpdateTime, Account::staminaAdCount, Account::staminaAdCountMax, Account::staminaGemPrice,
    Account::staminaRefillMinute, Account::staminaGemRefillAmount, Account::staminaAdRefillAmount,
    Account::ticketPVP, Account::maxTicketPVP, Account::ticketPVPUpdateTime, Account::ticketPVPAdCount,
    Account::ticketPVPAdCountMax, Account::ticketPVPGemPrice, Account::ticketPVPRefillMinute,
    Account::ticketGemRefillAmount, Account::ticketAdRefillAmount, Account::magicBoxTicket,
    Account::luckyshotTicket, Account::luckyshotFreeTicket, Account::profileThum, Account::facebookId,
    Account::CSCode, Account::league, Account::prize, Account::countryCode, Account::seasonEndTime,
    Account::tutorial_step, Account::tutorial_reward, Account::tutorial_laststep, Account::serverTime,
    Account::serverTMOffset, Account::trophyLeague1, Account::trophyLeague2, Account::trophyLeague3,
    Account::trophyWorld1, Account::trophyWorld2, Account::trophyWorld3, Account::trophyLocal1,
    Account::trophyLocal2, Account::trophyLocal3, Account::trophyChampionship1, Account::trophyChampionship2,
    Account::trophyChampionship3, Account::playCount, Account::win, Account::leagueBestRank,
    Account::localBestRank, Account::worldBestRank, Account::championshipBestRank,
    Account::characterUnlockPower, Account::characterUnlockBonus, Account::characterUnlockAbility,
    Account::clubUnlockAccuracy, Account::clubUnlockGuide, Account::ballUnlockAccuracy, Account::unlockLevelPVP,
    Account::unlockLevelClan, Account::playCountFromLogin, Account::interstitial_level, Account::skipRewardAds,
    LoginStat::playCount, LoginStat::winPVP, LoginStat::losePVP,
    // AdReward.h
    AdReward::list, AdReward::flyingRewardTable, AdReward::freeRewardRemainTime, AdReward::adRewardRemainTime,
    AdReward::freeBoxRemainTime, AdReward::adBoxRemainTime, AdReward::freeBoxAvailable,
    AdReward::adBoxAvailable, AdReward::oneMoreBoxRemainTime, AdReward::oneMoreBoxAvailable,
    AdReward::oneMoreBoxCount, AdReward::oneMoreBoxMaxCount, AdReward::adEntranceRemainTime,
    AdReward::adEntranceAvailable, AdReward::adEntranceCount, AdReward::adEntranceMaxCount,
    AdReward::adEntranceTicket,
    // Attendance.h
    Attendance::isAttendance, Attendance::day, Attendance::table,
    // BattlePass.h
    BattlePass::season, BattlePass::step, BattlePass::point, BattlePass::maxPoint, BattlePass::buyBattlepass,
    BattlePass::seasonBeginTime, BattlePass::seasonEndTime, BattlePass::isSeasonActive, BattlePass::list,
    // Box.h
    Box::list, Box::targetSlotId,
    // Championship.h
    ChampionshipInfo::ticket, ChampionshipInfo::freeTicket, ChampionshipInfo::seasonState,
    ChampionshipInfo::seasonBeginTime, ChampionshipInfo::seasonEndTime, ChampionshipInfo::rankHole,
    ChampionshipInfo::rankUsedBall, ChampionshipInfo::rankTime, ChampionshipResult::resultHole,
    ChampionshipResult::resultUsedBall, ChampionshipResult::resultTime, ChampionshipResult::rank,
    ChampionshipResult::rankHole, ChampionshipResult::rankUsedBall, ChampionshipResult::rankTime,
    ChampionshipResult::rewardBoxId, Championship::Ranking::rewardList, Championship::Ranking::list,
    Championship::Ranking::myRank, Championship::Ranking::hallOfFame, Championship::MyLastResultInfo::rank,
    Championship::MyLastResultInfo::rewardList, Championship::MyLastResultInfo::rewardAcquired,
    // Chapter.h
    Chapter::list, Chapter::currentChapter,
    // DailyMission.h
    DailyMission::list, DailyMission::point, DailyMission::pointRewardBoxId, DailyMission::pointRewardNeedValue,
    DailyMission::pointRewardGained, DailyMission::remainTime,
    // Deck.h
    Deck::currentDeckType, Deck::pvp, Deck::pve, Deck::championship, Deck::character, Deck::golfclub,
    Deck::golfball,
    // Emoji.h
    Emoji::list,
    // GiftBox.h
    GiftBox::list, GiftBox::giftCount,
    // Items.h
    CharacterList::list, GolfClubList::list, GolfBallList::list,
    // LoginReward.h
    LoginReward::isAttendance, LoginReward::day, LoginReward::reward3_received, LoginReward::reward5_received,
    LoginReward::table,
    // Luckyshot.h
    Luckyshot::freeRewardList, Luckyshot::premiumRewardList, Luckyshot::ball,
    // MailBox.h
    MailBox::list,
    // MatchResults.h
    BattleResult::win, BattleResult::reward, BattleResult::rewardBonus, BattleResult::exp,
    BattleResult::nextMaxExp, BattleResult::boxSlotId, BattleResult::rank_from, BattleResult::rank_to,
    BattleResult::gainPrize, BattleResult::levelReward, BattleResult::chapterReward,
    BattleResult::specialRewardWin, BattleResult::specialRewardGold, BattleResult::specialReward,
    TourResult::holeClearChest, TourResult::chapter, TourResult::resultHole, TourResult::resultBallCount,
    TourResult::rewardChestCount, TourResult::reward, TourResult::rewardBonus, TourResult::exp,
    TourResult::nextMaxExp, TourResult::nextTour, TourResult::levelReward, TourResult::tourReward,
    TourResult::specialRewardPlay, TourResult::specialRewardGold, TourResult::specialReward,
    // NoticeInfo.h
    NoticeInfo::bannerId, NoticeInfo::desc,
    // Ranking.h
    Ranking::hallOfFame, LeagueRanking::ranking, LeagueRanking::firstRankRewardInfo, LocalRanking::ranking,
    WorldRanking::ranking, RankingChange::ranking, MyLastResultInfo::leagueRank, MyLastResultInfo::localRank,
    MyLastResultInfo::worldRank, MyLastResultInfo::leagueRewardType, MyLastResultInfo::localRewardType,
    MyLastResultInfo::worldRewardType, MyLastResultInfo::leagueRewardNum, MyLastResultInfo::localRewardNum,
    MyLastResultInfo::worldRewardNum, MyLastResultInfo::rewardAcquired,
    // RankingUserInfo.h
    RankingUserInfo::nick, RankingUserInfo::facebookId, RankingUserInfo::countryCode, RankingUserInfo::level,
    RankingUserInfo::profileThum, RankingUserInfo::deck, RankingUserInfo::trophyLeague1,
    RankingUserInfo::trophyLeague2, RankingUserInfo::trophyLeague3, RankingUserInfo::trophyWorld1,
    RankingUserInfo::trophyWorld2, RankingUserInfo::trophyWorld3, RankingUserInfo::trophyLocal1,
    RankingUserInfo::trophyLocal2, RankingUserInfo::trophyLocal3, RankingUserInfo::trophyChampionship1,
    RankingUserInfo::trophyChampionship2, RankingUserInfo::trophyChampionship3, RankingUserInfo::playCount,
    RankingUserInfo::win, RankingUserInfo::leagueBestRank, RankingUserInfo::localBestRank,
    RankingUserInfo::worldBestRank,
    // Reward.h
    Reward::chestId, Reward::list,
    // Shop.h
    Shop::gemTable, Shop::goldTable, Shop::shopBoxTable, Shop::staterPackInfo, Shop::premiumDeal,
    Shop::dailySpecialTable, Shop::dailySpecialEndTime, Shop::newDailySpecial, Shop::dailyRefresh,
    Shop::popupStoreTable1, Shop::popupStoreTable2, Shop::popupStoreTable3, Shop::popupStoreTable4,
    Shop::popupStoreTable5, Shop::popupStoreTable6, Shop::popupStoreTable7,
    // Skill.h
    Skill::skills,
    // Spin.h
    Spin::freeSpinList, Spin::gemSpinList, Spin::freeSpinIndex, Spin::gemSpinIndex, Spin::isAvailable,
    Spin::gemPrice,
    // Tour.h
    Tour::list, Tour::currentTour
);
// clang-format on

}  // namespace
}  // namespace OV::Data
