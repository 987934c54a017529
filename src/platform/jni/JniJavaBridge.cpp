// The Java bridge over JNI. Sections:
//   helpers
//   the thread's environment: attach, detach, the classes and methods looked up once
//   handles: global references in, objects and classes out
//   arguments and members: what a call's arguments are, which method or field they pick
//   the call: one member invoked, its result or Java's exception
//   the bridge's operations (IJavaBridge)
//   Java's exceptions as errors: the pending one, its causes, names of classes and arguments
#include "platform/jni/JniJavaBridge.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/Errors.h"
#include "platform/jni/JavaText.h"
#include "platform/jni/JniObject.h"

namespace Platform::Jni {

// ---- Helpers

namespace {

constexpr jint kStaticModifier = 0x0008;  // java.lang.reflect.Modifier.STATIC
// Bounds the chain that Describe follows: the exception itself at depth 0 and up to 8 causes, so
// at most nine descriptions. A chain that loops (A caused by B caused by A) ends there too.
constexpr int kMaxCauses = 8;

// JNI's FindClass wants "java/lang/String", Class.forName wants "java.lang.String". FindClass
// below converts to the form its path needs, so callers may pass either.
std::string Slashed(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

std::string Dotted(std::string name) {
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
}

}  // namespace

// ---- The thread's environment: attach, detach, the classes and methods looked up once

JniJavaBridge::JniJavaBridge(JavaVM& vm, jobject appClassLoader) : _vm(vm) {
    // The constructing thread must already be attached to the VM. Class and String are kept as
    // global references because later calls pass the classes themselves. Of Method, Constructor,
    // Field and Throwable only the method IDs are kept: an ID stays valid while its class is
    // loaded, and these core classes are not unloaded.
    JNIEnv& env = Env();
    try {
        _classClass = GlobalClass(env, "java/lang/Class");
        _stringClass = GlobalClass(env, "java/lang/String");
        _classForName =
            env.GetStaticMethodID(_classClass, "forName",
                                  "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
        ThrowIfPending(env, "Java bridge set-up, method forName");
        // Without a loader the member stays unset, and FindClass takes its JNI path.
        if (appClassLoader) {
            _appClassLoader = env.NewGlobalRef(appClassLoader);
            ThrowIfPending(env, "Java bridge set-up, the class loader");
            if (!_appClassLoader)
                throw JavaError("Java bridge set-up: no global reference could be made");
        }
        _classGetName = MethodId(env, _classClass, "getName", "()Ljava/lang/String;");
        _classGetMethods =
            MethodId(env, _classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
        _classGetConstructors =
            MethodId(env, _classClass, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
        _classGetField =
            MethodId(env, _classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
        _classIsPrimitive = MethodId(env, _classClass, "isPrimitive", "()Z");

        LocalRef<jclass> method(env, env.FindClass("java/lang/reflect/Method"));
        ThrowIfPending(env, "Java bridge set-up");
        _methodGetName = MethodId(env, method.Get(), "getName", "()Ljava/lang/String;");
        _methodGetParameterTypes =
            MethodId(env, method.Get(), "getParameterTypes", "()[Ljava/lang/Class;");
        _methodGetReturnType = MethodId(env, method.Get(), "getReturnType", "()Ljava/lang/Class;");
        _methodGetModifiers = MethodId(env, method.Get(), "getModifiers", "()I");

        LocalRef<jclass> constructor(env, env.FindClass("java/lang/reflect/Constructor"));
        ThrowIfPending(env, "Java bridge set-up");
        _constructorGetParameterTypes =
            MethodId(env, constructor.Get(), "getParameterTypes", "()[Ljava/lang/Class;");

        LocalRef<jclass> field(env, env.FindClass("java/lang/reflect/Field"));
        ThrowIfPending(env, "Java bridge set-up");
        _fieldGetModifiers = MethodId(env, field.Get(), "getModifiers", "()I");
        _fieldGetType = MethodId(env, field.Get(), "getType", "()Ljava/lang/Class;");

        LocalRef<jclass> throwable(env, env.FindClass("java/lang/Throwable"));
        ThrowIfPending(env, "Java bridge set-up");
        _throwableToString = MethodId(env, throwable.Get(), "toString", "()Ljava/lang/String;");
        _throwableGetCause = MethodId(env, throwable.Get(), "getCause", "()Ljava/lang/Throwable;");
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the global
        // references made so far are deleted here. Those not reached yet must still be null for
        // these tests.
        if (_classClass) env.DeleteGlobalRef(_classClass);
        if (_stringClass) env.DeleteGlobalRef(_stringClass);
        if (_appClassLoader) env.DeleteGlobalRef(_appClassLoader);
        throw;
    }
}

JniJavaBridge::~JniJavaBridge() {
    JNIEnv* env = nullptr;
    // Asks the VM itself because Env() throws, which a destructor must not do. On a thread that is
    // not attached there is no environment to delete with, and the references stay.
    if (_vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    env->DeleteGlobalRef(_classClass);
    env->DeleteGlobalRef(_stringClass);
    if (_appClassLoader) env->DeleteGlobalRef(_appClassLoader);
}

// A JNIEnv belongs to one thread, so each operation asks for the caller's own and none is stored.
// This does not attach a thread: the caller has to be attached, and gets a JavaError if it is not.
JNIEnv& JniJavaBridge::Env() const {
    JNIEnv* env = nullptr;
    switch (_vm.GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6)) {
        case JNI_OK:
            return *env;
        case JNI_EDETACHED:
            throw JavaError("the calling thread is not attached to the Java VM");
        default:
            throw JavaError("the Java VM does not offer JNI 1.6");
    }
}

// The caller owns the global reference returned and must delete it.
jclass JniJavaBridge::GlobalClass(JNIEnv& env, const char* name) {
    LocalRef<jclass> local(env, env.FindClass(name));
    ThrowIfPending(env, std::string("Java bridge set-up, class ") + name);
    auto global = static_cast<jclass>(env.NewGlobalRef(local.Get()));
    ThrowIfPending(env, "Java bridge set-up");
    if (!global) throw JavaError("Java bridge set-up: no global reference could be made");
    return global;
}

// GetMethodID finds instance methods only; forName is static, so the constructor looks it up with
// GetStaticMethodID instead.
jmethodID JniJavaBridge::MethodId(JNIEnv& env, jclass cls, const char* name,
                                  const char* signature) {
    jmethodID id = env.GetMethodID(cls, name, signature);
    ThrowIfPending(env, std::string("Java bridge set-up, method ") + name);
    return id;
}

// ---- Handles: global references in, objects and classes out

JavaHandle JniJavaBridge::Adopt(JNIEnv& env, jobject local, const std::string& context) {
    // Java's null becomes an empty handle, not an error. Otherwise the handle gets a global
    // reference of its own, so it outlives the native call and works on other threads, while the
    // local one stays with the caller.
    if (!local) return nullptr;
    jobject global = env.NewGlobalRef(local);
    ThrowIfPending(env, context);
    if (!global) throw JavaError(context + ": no global reference could be made");
    return std::make_shared<JniObject>(_vm, global);
}

// The reference returned still belongs to the handle, which must live as long as it is used. An
// empty handle gives nullptr, Java's null; callers that need an object test for it themselves.
jobject JniJavaBridge::Unwrap(const JavaHandle& handle) const {
    if (!handle) return nullptr;
    auto* object = dynamic_cast<JniObject*>(handle.get());
    if (!object) throw JavaError("Java handle that this bridge did not make");
    return object->Get();
}

jclass JniJavaBridge::UnwrapClass(JNIEnv& env, const JavaHandle& handle,
                                  const std::string& context) const {
    jobject object = Unwrap(handle);
    if (!object) throw JavaError(context + ": no class given (empty handle)");
    // Objects and classes share one handle type, so the compiler cannot tell them apart. JNI does
    // not check either: passing another object as a jclass is undefined, so it is tested here
    // before the cast.
    if (!env.IsInstanceOf(object, _classClass))
        throw JavaError(context + ": the handle is not a class");
    return static_cast<jclass>(object);
}

// ---- Arguments and members: what a call's arguments are, which method or field they pick

JniJavaBridge::Arguments JniJavaBridge::Prepare(JNIEnv& env, const std::vector<JavaArg>& args,
                                                const std::string& context) const {
    // Builds parallel lists: values[i] is what JNI receives, classes[i] the argument's run-time
    // class, by which Resolve picks a member. For the arguments "hi" and an empty handle, values
    // holds a string and null, classes holds String and null, and made holds the one new string.
    // The result must stay alive until the call is done, since values are bare references.
    Arguments prepared;
    prepared.values.resize(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        if (const auto* text = std::get_if<std::string>(&args[i])) {
            LocalRef<jobject> string(env, NewJavaString(env, *text));
            ThrowIfPending(env, context);
            if (!string) throw JavaError(context + ": the text could not become a Java string");
            prepared.values[i].l = string.Get();
            // classes holds local references, so it gets a new one to String; the bridge's global
            // reference must not end up in a LocalRef.
            prepared.classes.emplace_back(env, static_cast<jclass>(env.NewLocalRef(_stringClass)));
            // made keeps the new string referenced while values[i] points to it.
            prepared.made.push_back(std::move(string));
        } else {
            jobject object = Unwrap(std::get<JavaHandle>(args[i]));
            // No new reference is made: the object stays with its handle, so args must outlive the
            // call as well.
            prepared.values[i].l = object;
            prepared.classes.emplace_back(env, object ? env.GetObjectClass(object) : nullptr);
        }
    }
    return prepared;
}

bool JniJavaBridge::IsPrimitive(JNIEnv& env, jclass cls, const std::string& context) const {
    const bool primitive = env.CallBooleanMethod(cls, _classIsPrimitive) == JNI_TRUE;
    ThrowIfPending(env, context);
    return primitive;
}

JniJavaBridge::Member JniJavaBridge::Resolve(JNIEnv& env, jclass cls, MemberKind kind,
                                             const std::string& name, const Arguments& args,
                                             const std::string& context) const {
    // Overloads are chosen by reflection because callers give a name and arguments but no JNI
    // signature. Members are filtered by name, static or not, number of parameters and argument
    // types; among those left the most specific one wins, much as Java chooses, but by the
    // arguments' run-time classes instead of declared types.
    struct Candidate {
        LocalRef<jobject> member;
        std::vector<LocalRef<jclass>> parameters;
    };
    const bool isConstructor = kind == MemberKind::Constructor;
    // getMethods also lists public methods inherited from superclasses and interfaces;
    // getConstructors lists only the class's own public constructors.
    LocalRef<jobjectArray> members(
        env, static_cast<jobjectArray>(env.CallObjectMethod(
                 cls, isConstructor ? _classGetConstructors : _classGetMethods)));
    ThrowIfPending(env, context);

    std::vector<Candidate> candidates;
    const jsize count = env.GetArrayLength(members.Get());
    for (jsize i = 0; i < count; ++i) {
        LocalRef<jobject> member(env, env.GetObjectArrayElement(members.Get(), i));
        ThrowIfPending(env, context);
        if (!isConstructor) {
            LocalRef<jstring> memberName(
                env, static_cast<jstring>(env.CallObjectMethod(member.Get(), _methodGetName)));
            ThrowIfPending(env, context);
            if (ToUtf8(env, memberName.Get()) != name) continue;
            const jint modifiers = env.CallIntMethod(member.Get(), _methodGetModifiers);
            ThrowIfPending(env, context);
            // For a public static method the modifiers are 0x0009, and 0x0009 & 0x0008 is not
            // zero, so it stays only when a static method is wanted. A plain public one (0x0001)
            // gives zero and stays only for an instance call.
            if (((modifiers & kStaticModifier) != 0) != (kind == MemberKind::StaticMethod))
                continue;
        }
        LocalRef<jobjectArray> types(
            env, static_cast<jobjectArray>(env.CallObjectMethod(
                     member.Get(),
                     isConstructor ? _constructorGetParameterTypes : _methodGetParameterTypes)));
        ThrowIfPending(env, context);
        // The count must match exactly. A variable-argument method counts as its array:
        // show(String...) has the one parameter String[], so neither one nor two plain strings fit
        // it.
        if (static_cast<size_t>(env.GetArrayLength(types.Get())) != args.values.size()) continue;
        Candidate candidate{std::move(member), {}};
        bool fits = true;
        for (size_t j = 0; j < args.values.size() && fits; ++j) {
            LocalRef<jclass> type(env, static_cast<jclass>(env.GetObjectArrayElement(
                                           types.Get(), static_cast<jsize>(j))));
            ThrowIfPending(env, context);
            const jclass given = args.classes[j].Get();
            // A null argument has no class and fits any reference type, but not a primitive one.
            // Nothing is unboxed: an Integer object is not assignable to int, so a method with a
            // primitive parameter is not matched by any argument.
            fits = given ? env.IsAssignableFrom(given, type.Get()) == JNI_TRUE
                         : !IsPrimitive(env, type.Get(), context);
            candidate.parameters.push_back(std::move(type));
        }
        if (fits) candidates.push_back(std::move(candidate));
    }

    const std::string what = isConstructor                      ? "constructor"
                             : kind == MemberKind::StaticMethod ? "static method"
                                                                : "instance method";
    // The text lists the run-time types that were tried, for example "no public static method
    // show(java.lang.String, null) in" and the class name, so a wrong argument can be told from a
    // wrong name.
    if (candidates.empty()) {
        throw JavaError(context + ": no public " + what + " " +
                        (isConstructor ? ClassName(env, cls) : name) + ArgumentTypes(env, args) +
                        " in " + ClassName(env, cls));
    }
    // A is at least as specific as B when each parameter of A would be accepted by B's.
    auto atLeastAsSpecific = [&env](const Candidate& a, const Candidate& b) {
        for (size_t j = 0; j < a.parameters.size(); ++j) {
            if (!env.IsAssignableFrom(a.parameters[j].Get(), b.parameters[j].Get())) return false;
        }
        return true;
    };
    const Candidate* chosen = nullptr;
    for (const Candidate& candidate : candidates) {
        // With show(Object) and show(String) both fitting a string, String is assignable to Object
        // but not the reverse, so show(String) is best. A single candidate wins without a
        // comparison.
        const bool best =
            std::all_of(candidates.begin(), candidates.end(), [&](const Candidate& other) {
                return &other == &candidate || atLeastAsSpecific(candidate, other);
            });
        if (best) {
            chosen = &candidate;
            // Candidates with equal parameter types are each as specific as the other, as when a
            // method overrides one with a wider return type and the class lists both; the first
            // listed is taken.
            break;
        }
    }
    // Reached when no candidate beats all others: f(Object, String) and f(String, Object) given
    // two strings, or f(String) and f(Integer) given null.
    if (!chosen) {
        throw JavaError(context + ": ambiguous call of " + what + " " + name +
                        ArgumentTypes(env, args) + " in " + ClassName(env, cls));
    }

    // The method ID does not depend on the reflected object, so it stays good after the candidates
    // are gone. A constructor keeps the result kind Void, which NewObject does not read.
    Member resolved{env.FromReflectedMethod(chosen->member.Get()), ResultKind::Void};
    ThrowIfPending(env, context);
    if (!isConstructor) {
        LocalRef<jclass> returned(env, static_cast<jclass>(env.CallObjectMethod(
                                           chosen->member.Get(), _methodGetReturnType)));
        ThrowIfPending(env, context);
        static const std::pair<const char*, ResultKind> primitives[] = {
            {"void", ResultKind::Void},     {"boolean", ResultKind::Boolean},
            {"byte", ResultKind::Byte},     {"char", ResultKind::Char},
            {"short", ResultKind::Short},   {"int", ResultKind::Int},
            {"long", ResultKind::Long},     {"float", ResultKind::Float},
            {"double", ResultKind::Double},
        };
        // Classes and arrays keep this kind; only primitive types are looked up by name.
        resolved.result = ResultKind::Object;
        // Class.isPrimitive is also true for void, which is why "void" stands in the table.
        if (IsPrimitive(env, returned.Get(), context)) {
            const std::string typeName = ClassName(env, returned.Get());
            for (const auto& [primitive, result] : primitives) {
                if (typeName == primitive) resolved.result = result;
            }
        }
    }
    return resolved;
}

// ---- The call: one member invoked, its result or Java's exception

void JniJavaBridge::Invoke(JNIEnv& env, jclass cls, jobject obj, MemberKind kind,
                           const std::string& method, const std::vector<JavaArg>& args) {
    // Runs any method and drops its result. JNI has one call function per return type, and using
    // one that does not match the method is undefined, hence a case for each kind Resolve can
    // report. obj is not used for a static method.
    const std::string context = ClassName(env, cls) + "." + method;
    const Arguments prepared = Prepare(env, args, context);
    const Member member = Resolve(env, cls, kind, method, prepared, context);
    const jvalue* values = prepared.values.data();
    const jmethodID id = member.id;
    if (kind == MemberKind::StaticMethod) {
        switch (member.result) {
            case ResultKind::Void:
                env.CallStaticVoidMethodA(cls, id, values);
                break;
            case ResultKind::Boolean:
                env.CallStaticBooleanMethodA(cls, id, values);
                break;
            case ResultKind::Byte:
                env.CallStaticByteMethodA(cls, id, values);
                break;
            case ResultKind::Char:
                env.CallStaticCharMethodA(cls, id, values);
                break;
            case ResultKind::Short:
                env.CallStaticShortMethodA(cls, id, values);
                break;
            case ResultKind::Int:
                env.CallStaticIntMethodA(cls, id, values);
                break;
            case ResultKind::Long:
                env.CallStaticLongMethodA(cls, id, values);
                break;
            case ResultKind::Float:
                env.CallStaticFloatMethodA(cls, id, values);
                break;
            case ResultKind::Double:
                env.CallStaticDoubleMethodA(cls, id, values);
                break;
            case ResultKind::Object: {
                // An object result arrives as a new local reference. Holding it releases it at
                // once, where otherwise such references would pile up until the thread returns to
                // Java.
                LocalRef<jobject> dropped(env, env.CallStaticObjectMethodA(cls, id, values));
                break;
            }
        }
    } else {
        // These calls dispatch virtually, so an override in obj's class runs even if the ID came
        // from a superclass.
        switch (member.result) {
            case ResultKind::Void:
                env.CallVoidMethodA(obj, id, values);
                break;
            case ResultKind::Boolean:
                env.CallBooleanMethodA(obj, id, values);
                break;
            case ResultKind::Byte:
                env.CallByteMethodA(obj, id, values);
                break;
            case ResultKind::Char:
                env.CallCharMethodA(obj, id, values);
                break;
            case ResultKind::Short:
                env.CallShortMethodA(obj, id, values);
                break;
            case ResultKind::Int:
                env.CallIntMethodA(obj, id, values);
                break;
            case ResultKind::Long:
                env.CallLongMethodA(obj, id, values);
                break;
            case ResultKind::Float:
                env.CallFloatMethodA(obj, id, values);
                break;
            case ResultKind::Double:
                env.CallDoubleMethodA(obj, id, values);
                break;
            case ResultKind::Object: {
                LocalRef<jobject> dropped(env, env.CallObjectMethodA(obj, id, values));
                break;
            }
        }
    }
    // Checked once for all cases, and before any further JNI call, since few are allowed while an
    // exception is pending.
    ThrowIfPending(env, context);
}

// ---- The bridge's operations (IJavaBridge)

JavaHandle JniJavaBridge::FindClass(const std::string& className) {
    JNIEnv& env = Env();
    const std::string context = "FindClass " + className;
    LocalRef<jclass> cls;
    // JNI's FindClass depends on the calling thread's loader; forName takes the loader explicitly
    // and so finds the app's classes on any attached thread. JNI_TRUE also initializes the class,
    // so its static initializers may run here, and an exception from them arrives as a JavaError.
    if (_appClassLoader) {
        LocalRef<jstring> name(env, NewJavaString(env, Dotted(className)));
        ThrowIfPending(env, context);
        cls = LocalRef<jclass>(
            env, static_cast<jclass>(env.CallStaticObjectMethod(
                     _classClass, _classForName, name.Get(), JNI_TRUE, _appClassLoader)));
    } else {
        cls = LocalRef<jclass>(env, env.FindClass(Slashed(className).c_str()));
    }
    ThrowIfPending(env, context);
    if (!cls) throw JavaError(context + ": not found");
    return Adopt(env, cls.Get(), context);
}

JavaHandle JniJavaBridge::GetStaticObjectField(const JavaHandle& clsHandle,
                                               const std::string& field) {
    // Goes through reflection because JNI's own field lookup needs the type's signature, and the
    // caller gives only a name. getField finds public fields, inherited ones included.
    JNIEnv& env = Env();
    const jclass cls = UnwrapClass(env, clsHandle, "GetStaticObjectField " + field);
    const std::string context = ClassName(env, cls) + "." + field;
    LocalRef<jstring> name(env, NewJavaString(env, field));
    ThrowIfPending(env, context);
    LocalRef<jobject> reflected(env, env.CallObjectMethod(cls, _classGetField, name.Get()));
    ThrowIfPending(env, context);
    const jint modifiers = env.CallIntMethod(reflected.Get(), _fieldGetModifiers);
    ThrowIfPending(env, context);
    // An instance field's ID in a static read is undefined in JNI, so it is refused before the ID
    // is used.
    if ((modifiers & kStaticModifier) == 0) throw JavaError(context + ": not a static field");
    LocalRef<jclass> type(
        env, static_cast<jclass>(env.CallObjectMethod(reflected.Get(), _fieldGetType)));
    ThrowIfPending(env, context);
    // The read below expects a reference; an int or boolean field has none.
    if (IsPrimitive(env, type.Get(), context)) {
        throw JavaError(context + ": a field of primitive type " + ClassName(env, type.Get()) +
                        ", not an object");
    }
    const jfieldID id = env.FromReflectedField(reflected.Get());
    ThrowIfPending(env, context);
    LocalRef<jobject> value(env, env.GetStaticObjectField(cls, id));
    ThrowIfPending(env, context);
    // A field that holds null gives an empty handle, so the caller cannot take a handle for
    // granted.
    return Adopt(env, value.Get(), context);
}

JavaHandle JniJavaBridge::NewObject(const JavaHandle& clsHandle, const std::vector<JavaArg>& args) {
    JNIEnv& env = Env();
    const jclass cls = UnwrapClass(env, clsHandle, "NewObject");
    const std::string context = "new " + ClassName(env, cls);
    const Arguments prepared = Prepare(env, args, context);
    // Constructors are not matched by name; "<init>" only shows in the text for an ambiguous call.
    const Member constructor =
        Resolve(env, cls, MemberKind::Constructor, "<init>", prepared, context);
    LocalRef<jobject> made(env, env.NewObjectA(cls, constructor.id, prepared.values.data()));
    // Covers what the constructor itself throws as well as a class that cannot be instantiated,
    // such as an abstract one.
    ThrowIfPending(env, context);
    if (!made) throw JavaError(context + ": no object was made");
    return Adopt(env, made.Get(), context);
}

void JniJavaBridge::CallStaticVoid(const JavaHandle& clsHandle, const std::string& method,
                                   const std::vector<JavaArg>& args) {
    JNIEnv& env = Env();
    const jclass cls = UnwrapClass(env, clsHandle, "CallStaticVoid " + method);
    // The method may return anything, not just void: Invoke drops the result.
    Invoke(env, cls, nullptr, MemberKind::StaticMethod, method, args);
}

bool JniJavaBridge::CallStaticBoolean(const JavaHandle& clsHandle, const std::string& method,
                                      const std::vector<JavaArg>& args) {
    JNIEnv& env = Env();
    const jclass cls = UnwrapClass(env, clsHandle, "CallStaticBoolean " + method);
    const std::string context = ClassName(env, cls) + "." + method;
    // Takes the same steps as Invoke but makes the call itself, because Invoke gives no result
    // back.
    const Arguments prepared = Prepare(env, args, context);
    const Member member = Resolve(env, cls, MemberKind::StaticMethod, method, prepared, context);
    // Tested before the call, so a method of another type is not run at all. Only the primitive
    // boolean passes; java.lang.Boolean has the kind Object and is refused.
    if (member.result != ResultKind::Boolean)
        throw JavaError(context + ": the method does not return boolean");
    const jboolean result = env.CallStaticBooleanMethodA(cls, member.id, prepared.values.data());
    // The result means nothing if Java threw, so it is read only after this check.
    ThrowIfPending(env, context);
    return result == JNI_TRUE;
}

void JniJavaBridge::CallVoid(const JavaHandle& objHandle, const std::string& method,
                             const std::vector<JavaArg>& args) {
    JNIEnv& env = Env();
    const jobject obj = Unwrap(objHandle);
    if (!obj) throw JavaError("CallVoid " + method + ": no object given (empty handle)");
    // Members are looked up in the object's run-time class, so public methods its subclass adds
    // can be called too.
    LocalRef<jclass> cls(env, env.GetObjectClass(obj));
    Invoke(env, cls.Get(), obj, MemberKind::InstanceMethod, method, args);
}

// Gives up the Java object before the last copy of the handle goes. Copies share one JniObject, so
// it is released for all of them. An empty handle is ignored; any other needs a thread attached to
// the VM, or Env() throws.
void JniJavaBridge::Release(const JavaHandle& handle) {
    if (!handle) return;
    auto* object = dynamic_cast<JniObject*>(handle.get());
    if (!object) throw JavaError("Java handle that this bridge did not make");
    object->Release(Env());
}

// ---- Java's exceptions as errors: the pending one, its causes, names of classes and arguments

void JniJavaBridge::ThrowIfPending(JNIEnv& env, const std::string& context) const {
    // Must follow each JNI call that can raise an exception. The order matters: the exception is
    // fetched first, then cleared, because Describe calls Java methods and may not do so while one
    // is pending. Once this throws, Java no longer sees the exception; the JavaError alone carries
    // it.
    if (!env.ExceptionCheck()) return;
    LocalRef<jthrowable> thrown(env, env.ExceptionOccurred());
    env.ExceptionClear();
    throw JavaError(context + ": " + Describe(env, thrown.Get()));
}

// Joins the exception and its causes into one line, for example "java.lang.IllegalStateException:
// a; caused by java.io.IOException: b". No exception may be pending on entry, and none is left
// behind.
std::string JniJavaBridge::Describe(JNIEnv& env, jthrowable thrown) const {
    std::string text;
    // A reference of its own, so the loop can replace current while thrown stays the caller's.
    LocalRef<jthrowable> current(env, static_cast<jthrowable>(env.NewLocalRef(thrown)));
    for (int depth = 0; current && depth <= kMaxCauses; ++depth) {
        if (depth > 0) text += "; caused by ";
        LocalRef<jstring> description(
            env, static_cast<jstring>(env.CallObjectMethod(current.Get(), _throwableToString)));
        if (env.ExceptionCheck()) {
            // An app's class can override toString and throw from it. That second exception is
            // cleared and the loop still goes on to the cause.
            env.ExceptionClear();
            text += "(a Java exception that cannot describe itself)";
        } else {
            text += ToUtf8(env, description.Get());
        }
        LocalRef<jthrowable> cause(
            env, static_cast<jthrowable>(env.CallObjectMethod(current.Get(), _throwableGetCause)));
        if (env.ExceptionCheck()) {
            env.ExceptionClear();
            // Without a readable cause, the text gathered so far is the answer.
            break;
        }
        // An overridden getCause may return the exception itself, which would otherwise be
        // repeated up to the limit.
        if (cause && env.IsSameObject(cause.Get(), current.Get())) break;
        current = std::move(cause);
    }
    return text;
}

// Gives Java's dotted name, "int" or "void" for primitive types (Resolve compares these) and a
// form like "[Ljava.lang.String;" for arrays. A failure gives a placeholder instead of an error,
// so that it does not replace the message being built.
std::string JniJavaBridge::ClassName(JNIEnv& env, jclass cls) const {
    LocalRef<jstring> name(env, static_cast<jstring>(env.CallObjectMethod(cls, _classGetName)));
    if (env.ExceptionCheck()) {
        env.ExceptionClear();
        return "(unnamed class)";
    }
    return ToUtf8(env, name.Get());
}

// For a string and an empty handle this gives "(java.lang.String, null)", and "()" for no
// arguments.
std::string JniJavaBridge::ArgumentTypes(JNIEnv& env, const Arguments& args) const {
    std::string text = "(";
    for (size_t i = 0; i < args.classes.size(); ++i) {
        if (i) text += ", ";
        text += args.classes[i] ? ClassName(env, args.classes[i].Get()) : "null";
    }
    return text + ")";
}

}  // namespace Platform::Jni
