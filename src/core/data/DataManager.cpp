/*
 * Keeps one profile live in memory and carries it between the disk and the rest of the game.
 * Loading falls back from the file to the backup and then to a new profile. Changes only mark the
 * profile dirty; the frame update starts a background write once it is due and picks up its result
 * later. Save, going to the background, destruction and quitting wait for the disk instead. The
 * result of one write is collected before the next begins, since a failure has to make the profile
 * dirty again.
 */
#include "core/data/DataManager.h"

#include <cmath>

#include "core/data/ProfileRepair.h"
#include "core/data/SaveFormat.h"
#include "core/helpers/CustomToast.h"
#include "core/localization/QLocalizationManager.h"
#include "engine/Engine.h"
#include "engine/host/Host.h"

namespace verdantOrb {
namespace {

constexpr double kDeferredSaveSeconds = 1;
constexpr double kRetrySeconds = 5;
// Kept in the settings store, not in the profile, so replacing the profile does not remove it.
constexpr std::string_view kFirstSessionKey = "FirstSession";
constexpr std::string_view kLanguageKey = "language";

// Texts the player is told with.
constexpr std::string_view kWriteFailedText = "ProfileWriteFailed";
constexpr std::string_view kRestoredText = "ProfileRestored";
constexpr std::string_view kStartedAgainText = "ProfileStartedAgain";

// Tells three cases apart: no file (null, false), a file that cannot be read or decoded (null,
// true), and a good one.
struct ProfileFile {
  Live<GameData> profile;
  bool exists = false;
};

ProfileFile ReadProfile(const engine::Path& file) {
  if (!engine::FileExists(file)) return {};
  const auto text = engine::ReadFile(file);
  return {text ? SaveFormat::Decode(*text) : nullptr, true};
}

float Volume(float volume) { return std::isnan(volume) ? 1.0f : std::clamp(volume, 0.0f, 1.0f); }

}  // namespace

DataManager::DataManager() {
  BecomeInstance();
  engine::Engine::Current().onBackground.Connect(*this, [this] { WritePending(); });
}

DataManager::~DataManager() = default;

void DataManager::OnCreate() { node.KeepAcrossScenes(); }

// Has to run before OnStart, which uses the name, the clear flag and the default profile set here.
// Clearing takes effect in debug builds only.
void DataManager::Init(std::string name, bool clearOnStart, std::optional<DefaultProfile> profile,
                       std::string_view languageCode) {
  profileName = std::move(name);
  clearProfileOnStart = clearOnStart && engine::Device().isDebugBuild;
  defaultProfile = std::move(profile);
  if (!defaultProfile) return;
  // Ours alone, so that nothing done to the profile reaches the caller's.
  defaultProfile->profileData = Clone(*defaultProfile->profileData);
  // The codes match exactly; any other text gives English.
  defaultProfile->profileData->TypeLanguage = languageCode == "RU"   ? TypeLanguageEnum::Russian
                                              : languageCode == "DE" ? TypeLanguageEnum::German
                                                                     : TypeLanguageEnum::English;
}

engine::Path DataManager::FilePath() const { return engine::Device().dataFolder / (profileName + ".json"); }

engine::Path DataManager::BackupPath() const {
  return engine::Device().dataFolder / (profileName + ".json.backup");
}

void DataManager::OnStart() {
  if (clearProfileOnStart) return Clear();
  Load();
}

// hasProfile is set first because Recover ends in Save, which refuses to write without it. Clear
// makes its own first-session check, hence the early return.
void DataManager::Load() {
  hasProfile = true;
  const ProfileFile file = ReadProfile(FilePath());
  if (file.profile) {
    UseProfile(file.profile);
  } else if (!file.exists && !engine::FileExists(BackupPath())) {
    return Clear();
  } else {
    Recover(file.exists);
  }
  CheckFirstSession();
}

// Also runs when the main file is missing but a backup exists; then there is nothing to keep
// aside. The closing Save puts the chosen profile on the disk as the main file.
void DataManager::Recover(bool fileExists) {
  if (fileExists) {
    const auto aside = engine::KeepAside(FilePath());
    fileIsDamaged = !aside;
    engine::Log::Warning("The profile {} could not be read; it is kept as {}", FilePath().string(),
                         aside ? aside->string() : "it was");
  }
  const ProfileFile backup = ReadProfile(BackupPath());
  if (backup.profile) {
    UseProfile(backup.profile);
    pendingToastKey = kRestoredText;
  } else {
    if (backup.exists) engine::KeepAside(BackupPath());
    UseProfile(NewProfile());
    pendingToastKey = kStartedAgainText;
  }
  Save();
}

// The first collect waits for a write already under way, the second for the one started here, so
// the result covers the current state of the profile.
bool DataManager::Save() {
  if (!hasProfile) return false;
  CollectWrite(true);
  StartWrite();
  CollectWrite(true);
  return !isWriteFailing;
}

void DataManager::Clear() {
  hasProfile = true;
  UseProfile(NewProfile());
  Save();
  CheckFirstSession();
}

// Without a default profile the constructor values are used and no box timer starts. Otherwise a
// clone is changed, so the default stays fit for the next reset. front() requires BoxDates to hold
// at least one slot.
Live<GameData> DataManager::NewProfile() const {
  if (!defaultProfile) return MakeLive<GameData>();
  auto profile = Clone(*defaultProfile->profileData);
  RepairProfile(*profile);
  profile->PlayerData->BoxDates.front()->UpdateBox(
      TypeBoxEnum::Gold, SavedDateFromNow(PlayerData::kFirstBoxSeconds), PlayerData::kFirstBoxSeconds);
  return profile;
}

// Brings the volumes and the runtime date in line with the new profile, but tells no listeners.
void DataManager::UseProfile(Live<GameData> profile) {
  data = std::move(profile);
  UpdateRuntimeByLoadedData();
}

// Later changes do not move the due time: changes at 10.0, 10.4 and 10.9 seconds all go out in one
// write at about 11.0.
void DataManager::SetDataDirty() {
  if (dataDirty) return;
  dataDirty = true;
  saveDueAt = engine::Clock().RealTime() + kDeferredSaveSeconds;
}

void DataManager::DefferSave() {
  if (!hasProfile) return;
  CollectWrite(true);
  StartWrite();
}

void DataManager::StartWrite() {
  // Each write tries again to move a damaged file aside; the flag clears once that works or the
  // file is gone.
  if (fileIsDamaged) fileIsDamaged = engine::FileExists(FilePath()) && !engine::KeepAside(FilePath());
  // Cleared as the write begins, so a change made while it runs schedules another.
  dataDirty = false;
  // A damaged file that could not be moved aside must not replace the good backup.
  writer.Start(FilePath(), SaveFormat::Encode(*data), fileIsDamaged ? engine::Path() : BackupPath());
}

// An empty result means there was no write to report; an error code of zero means success. After a
// success the file on the disk is the one just written, so it may become the next backup.
void DataManager::CollectWrite(bool wait) {
  if (!wait && writer.IsBusy()) return;
  const auto error = writer.Finish();
  if (!error) return;
  if (!*error) {
    isWriteFailing = false;
    fileIsDamaged = false;
    return;
  }
  engine::Log::Warning("Could not write the profile {}: {}", FilePath().string(), error->message());
  // Only the first failure in a row is announced; the retries after it stay quiet.
  if (!isWriteFailing) pendingToastKey = kWriteFailedText;
  isWriteFailing = true;
  dataDirty = true;
  // Replaces any earlier due time: a failure seen at 20 seconds is retried at 25.
  saveDueAt = engine::Clock().RealTime() + kRetrySeconds;
}

// Collecting first matters: if the write under way failed, it sets dataDirty and the profile is
// written once more here. With nothing pending, repeated calls write nothing.
void DataManager::WritePending() {
  if (!hasProfile) return;
  CollectWrite(true);
  if (!dataDirty) return;
  StartWrite();
  CollectWrite(true);
}

void DataManager::OnUpdate() {
  CollectWrite(false);
  if (dataDirty && engine::Clock().RealTime() >= saveDueAt) DefferSave();
  ShowPendingToast();
}

// The key waits until a scene has a CustomToast. A newer message replaces one not yet shown.
void DataManager::ShowPendingToast() {
  if (pendingToastKey.empty() || !engine::Scenes().FindOnly<CustomToast>()) return;
  ToastMessage::ShowCustom(QTools::QLocalizationManager::Instance().GetLocalText(pendingToastKey));
  pendingToastKey.clear();
}

void DataManager::OnDestroy() { WritePending(); }

void DataManager::OnApplicationQuit() {
  WritePending();
  Singleton::OnApplicationQuit();
}

// Needs the profile in place, as it stamps both dates into it. The key makes this happen once;
// clearing on start deletes all settings, so the dates are stamped again.
void DataManager::CheckFirstSession() {
  engine::SettingsStore& settings = engine::Settings();
  if (clearProfileOnStart) settings.DeleteAll();
  if (!settings.HasKey(kFirstSessionKey)) {
    const int64_t now = ToSavedDate(engine::Now());
    data->PlayerData->CurrentDate = now;
    data->VerdantOrbData->StartDate = now;
    settings.SetInt(kFirstSessionKey, 1);
    SetDataDirty();
  }
  settings.Flush();
  engine::Log::Info("Set default quality");
}

void DataManager::UpdateRuntimeByLoadedData() {
  engine::Sounds().SetEffectsVolume(data->SoundValue);
  engine::Sounds().SetMusicVolume(data->MusicValue);
  currentDate = FromSavedDate(data->PlayerData->CurrentDate);
}

float DataManager::SoundValue() const { return data->SoundValue; }
float DataManager::MusicValue() const { return data->MusicValue; }

// Without `autoSave` the profile is not marked dirty, so the value reaches the disk with the next
// write made for another reason.
void DataManager::SetSoundValue(float volume, bool autoSave) {
  data->SoundValue = Volume(volume);
  engine::Sounds().SetEffectsVolume(data->SoundValue);
  if (autoSave) Save();
}

void DataManager::SetMusicValue(float volume, bool autoSave) {
  data->MusicValue = Volume(volume);
  engine::Sounds().SetMusicVolume(data->MusicValue);
  if (autoSave) Save();
}

// The signal fires while the profile still holds the old language. Listeners come after the
// localization manager has switched, so they can fetch texts in the new one. Here `autoSave` means
// the deferred save.
void DataManager::SetLanguage(TypeLanguageEnum language, bool autoSave) {
  onLanguageChosen(data->TypeLanguage, language);
  data->TypeLanguage = language;
  const bool isGerman = language == TypeLanguageEnum::German;
  const bool isRussian = language == TypeLanguageEnum::Russian;
  engine::Settings().SetInt(kLanguageKey, isGerman ? 2 : isRussian ? 0 : 1);
  QTools::QLocalizationManager::Instance().ChangeLanguage(isGerman ? "DE" : isRussian ? "RU" : "EN");
  languageListeners.Tell(&ILanguageListener::OnLanguageChange, language);
  if (autoSave) SetDataDirty();
}

bool DataManager::IsAdsDisabled() const { return data->PlayerData->adsDisabled; }

Live<BlockEventData> DataManager::GetBlockEventData() const { return data->VerdantOrbData->BlockEventData; }

// Replaces the run data only. Money starts over with it, while crystals, spins and the rest of
// PlayerData stay, apart from CurrentDate.
void DataManager::NewGame() {
  data->VerdantOrbData = defaultProfile ? Clone(*defaultProfile->profileData->VerdantOrbData)
                                        : MakeLive<verdantOrb::VerdantOrbData>();
  const int64_t now = ToSavedDate(engine::Now());
  data->PlayerData->CurrentDate = now;
  data->VerdantOrbData->StartDate = now;
  hasProfile = true;
  Save();
  UpdateRuntimeByLoadedData();
  CheckFirstSession();
}

void DataManager::DeleteSavePlanet() { NewGame(); }

// With the key gone, the next CheckFirstSession stamps the dates anew.
void DataManager::DeleteSave() {
  engine::Settings().DeleteKey(kFirstSessionKey);
  if (dataDirty || !engine::FileExists(FilePath())) Save();
}

void DataManager::ClampToTables(const TableLimits& limits) {
  // The qualified name picks the free function; a bare one would find this method.
  verdantOrb::ClampToTables(*data, limits);
  SetDataDirty();
}

}  // namespace verdantOrb
