// The object pool at size: taking and giving back a copy looks at a fixed number of
// copies however many the pool holds, slots whose copy was destroyed or switched on
// behind the pool's back are never handed out, and a copy whose pool component is off is
// still taken back.

#include <gtest/gtest.h>

#include "Platform/Scene/TypeRegistry.h"
#include "Sandforge/LevelFixture.h"
#include "Sandforge/Pool/ObjectPool.h"
#include "Sandforge/Pool/PoolObjectBase.h"

namespace SandforgeTest {
namespace {

/// A pooled item that counts how often a pool asks whether it is in use.
class CountedItem final : public Sandforge::PoolObjectBase {
public:
    static inline int checks = 0;
    bool ActiveInHierarchy() const override {
        ++checks;
        return PoolObjectBase::ActiveInHierarchy();
    }
};

class ObjectPoolTest : public LevelFixture {
protected:
    using Pool = Sandforge::ObjectPool<Sandforge::PoolObjectBase>;

    ObjectPoolTest()
        : LevelFixture([](Platform::TypeRegistry& registry) {
              registry.RegisterComponent<CountedItem, Sandforge::PoolObjectBase>("CountedItem");
          }) {
        item_ = engine.ActiveScene().CreateObject("Item").AddComponent<CountedItem>();
        item_->gameObject().SetActive(false);
    }
    Pool MakePool(int size) { return Pool(*item_, size); }
    /// The checks one Get makes.
    static int ChecksOf(Pool& pool, Sandforge::PoolObjectBase** taken) {
        CountedItem::checks = 0;
        *taken = &pool.Get();
        return CountedItem::checks;
    }

private:
    CountedItem* item_ = nullptr;
};

TEST_F(ObjectPoolTest, TakingAndGivingBackCostsTheSameAtAnySize) {
    for (const int size : {100, 20000}) {
        SCOPED_TRACE(size);
        Pool pool = MakePool(size);
        Sandforge::PoolObjectBase* taken = nullptr;
        EXPECT_LE(ChecksOf(pool, &taken), 2);
        EXPECT_EQ(taken, pool.pooledObjects[0].Get()) << "the first copy goes out first";
        for (int i = 1; i < size; ++i) pool.Get();
        EXPECT_LE(ChecksOf(pool, &taken), 2) << "a full pool grows at once";
        EXPECT_EQ(pool.pooledObjects.size(), static_cast<std::size_t>(size) + 1);
        Sandforge::PoolObjectBase* middle = pool.pooledObjects[static_cast<std::size_t>(size / 2)].Get();
        middle->SetActive(false);
        EXPECT_LE(ChecksOf(pool, &taken), 2);
        EXPECT_EQ(taken, middle) << "the copy given back is the one handed out";
        EXPECT_EQ(pool.pooledObjects.size(), static_cast<std::size_t>(size) + 1);
    }
}

TEST_F(ObjectPoolTest, ACopyDestroyedOrSwitchedOnElsewhereIsNotHandedOut) {
    Pool pool = MakePool(3);
    Sandforge::PoolObjectBase* first = pool.pooledObjects[0].Get();
    Sandforge::PoolObjectBase* second = pool.pooledObjects[1].Get();
    engine.Destroy(first->gameObject());
    Frames(1);
    second->gameObject().SetActive(true);  // taken without asking the pool
    Sandforge::PoolObjectBase* taken = &pool.Get();
    EXPECT_EQ(taken, pool.pooledObjects[2].Get());
    EXPECT_TRUE(taken->ActiveInHierarchy());
    Sandforge::PoolObjectBase* grown = &pool.Get();
    EXPECT_EQ(pool.pooledObjects.size(), 4u) << "no free copy was left";
    EXPECT_NE(grown, second);
    // Once the copy taken elsewhere is switched off, it is free again.
    second->SetActive(false);
    EXPECT_EQ(&pool.Get(), second);
}

TEST_F(ObjectPoolTest, ACopyWhosePoolComponentAloneWasSwitchedOffIsHandedOutOnceItIsFree) {
    Pool pool = MakePool(1);
    Sandforge::PoolObjectBase* item = &pool.Get();
    item->SetEnabled(false);  // the copy stays in use
    Sandforge::PoolObjectBase* other = &pool.Get();
    EXPECT_NE(other, item);
    item->gameObject().SetActive(false);
    EXPECT_EQ(&pool.Get(), item) << "switched off, it is free";
    EXPECT_EQ(pool.pooledObjects.size(), 2u);
    // Handed out with its component still off, it comes back the same way.
    item->gameObject().SetActive(false);
    other->SetActive(false);
    EXPECT_EQ(&pool.Get(), other);
    EXPECT_EQ(&pool.Get(), item);
    EXPECT_EQ(pool.pooledObjects.size(), 2u);
}

TEST_F(ObjectPoolTest, ACopyGivenBackTwiceIsHandedOutOnce) {
    Pool pool = MakePool(2);
    Sandforge::PoolObjectBase* a = &pool.Get();
    Sandforge::PoolObjectBase* b = &pool.Get();
    a->SetActive(false);
    a->gameObject().SetActive(true);
    a->gameObject().SetActive(false);  // freed twice without being taken in between
    EXPECT_EQ(&pool.Get(), a);
    Sandforge::PoolObjectBase* next = &pool.Get();
    EXPECT_NE(next, a);
    EXPECT_NE(next, b);
    EXPECT_EQ(pool.pooledObjects.size(), 3u);
}

}  // namespace
}  // namespace SandforgeTest
