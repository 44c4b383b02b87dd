#include "framework/buckets/BucketSyncParam.h"

CBucketSyncParam::CBucketSyncParam() = default;
CBucketSyncParam::CBucketSyncParam(const CBucketSyncParam&) = default;
CBucketSyncParam& CBucketSyncParam::operator=(const CBucketSyncParam&) = default;
CBucketSyncParam::~CBucketSyncParam() = default;
