-- ZORVE reference schema for the shared counselling database zorve_coun.
-- Load with: mariadb zorve_coun < db/schema.sql   (drops and recreates every table)
-- Flags hold 'T' or NULL. Step stamps are datetime. Amounts and seat counts are whole numbers.
-- Ranks are numeric so quoted rank bounds compare and sort as numbers.
-- Every table declares its character set, so the file needs no SET NAMES.

-- One row of installation settings and the two running counters.
drop table if exists control;
create table control (
  fsubcode    varchar(10)  null,
  fcountype   varchar(10)  null,
  fcoundesc   varchar(100) null,
  FUnivAdd1   varchar(150) null,
  FUnivAdd2   varchar(150) null,
  FUnivAdd3   varchar(150) null,
  FUnivAdd4   varchar(150) null,
  finstname   varchar(150) null,
  ffromrank   int          null,
  ftorank     int          null,
  fallotno    int          null,
  frecno      int          null,
  fmessage    varchar(500) null,
  fdelay      int          null,
  fmessage2   varchar(200) null,
  frow        int          null,
  fcol        int          null
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Users. Passwords are stored encoded and compared case-insensitively (the collation).
drop table if exists masuser;
create table masuser (
  fusername   varchar(15)  not null,
  fpasswd     varchar(50)  null,
  fsection    varchar(10)  null,
  fpermission varchar(255) null,
  primary key (fusername)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Which user may sign in on which PC (by the PC's network hardware address).
drop table if exists mapuser;
create table mapuser (
  flogname    varchar(15)  not null,
  fclientid   varchar(64)  not null,
  fsuspend    char(1)      null,
  fdatein     datetime     null,
  ftimein     varchar(11)  null,
  primary key (flogname, fclientid)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Candidate master with the current status flags.
drop table if exists student;
create table student (
  app_no      varchar(20)  not null,
  fexamregno  varchar(20)  not null,
  frank       int          null,
  fname       varchar(100) null,
  ffatname    varchar(100) null,
  fmotname    varchar(100) null,
  fdob        date         null,
  fgender     varchar(15)  null,
  fcatcode    varchar(5)   null,
  fadd1       varchar(250) null,
  fpincode    varchar(10)  null,
  fphone      varchar(20)  null,
  fmobile     varchar(15)  null,
  femail      varchar(100) null,
  fmobiles    varchar(15)  null,
  femails     varchar(100) null,
  photo_path  varchar(255) null,
  fsubcode    varchar(10)  null,
  fph         varchar(5)   null,
  flowincome  varchar(5)   null,
  fdomicile   varchar(10)  null,
  fexserv     varchar(10)  null,
  fnss        varchar(10)  null,
  fsports     varchar(10)  null,
  f371        varchar(10)  null,
  fproj       varchar(10)  null,
  frural      varchar(10)  null,
  fkannada    varchar(10)  null,
  fregister   char(1)      null,
  fflag       char(1)      null,
  fverify     char(1)      null,
  fcollcode   varchar(10)  null,
  ffeepaid    char(1)      null,
  fsuspend    char(1)      null,
  fhold       char(1)      null,
  primary key (app_no, fexamregno),
  key student_examregno (fexamregno),
  key student_rank (frank),
  key student_course_rank (fsubcode, frank),
  -- The merit queue: candidates without a college (NULL and '' apart) in rank order.
  key student_queue (fsubcode, fregister, fcollcode, frank, fhold, fsuspend),
  -- The registered candidates neither held nor suspended in rank order: the held and
  -- suspended ahead of the queue are left out by the index, not passed one by one.
  key student_waiting (fregister, fhold, fsuspend, frank, fsubcode, fcollcode),
  -- The held candidates without a college (NULL and '' apart) in rank order, so that the
  -- walks over the registration rows pass them without reading each one's row.
  key student_held (fsubcode, fhold, fcollcode, frank)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- One row per registration of a candidate in a counselling type, with every later stamp.
-- fregcode is the queue number, drawn by the database.
drop table if exists seatallot;
create table seatallot (
  fregcode       int          not null auto_increment,
  fappno         varchar(20)  null,
  fexamregno     varchar(20)  null,
  frank          int          null,
  fmainsub       varchar(10)  null,
  fcountype      varchar(10)  null,
  fregdate       datetime     null,
  freguser       varchar(15)  null,
  fregplace      varchar(50)  null,
  fregterm       varchar(5)   null,
  fverifydate    datetime     null,
  fverifyuser    varchar(15)  null,
  fverifyterm    varchar(5)   null,
  fsubcode       varchar(10)  null,
  fcollcode      varchar(10)  null,
  fquota         varchar(5)   null,
  fcatcode       varchar(5)   null,
  freserve       varchar(2)   null,
  fshift         varchar(15)  null,
  fallotno       varchar(10)  null,
  fallotdate     datetime     null,
  fallotuser     varchar(15)  null,
  fallotterm     varchar(5)   null,
  fstotseats     int          null,
  fsallotseats   int          null,
  fspendseats    int          null,
  frecno         varchar(10)  null,
  frecdate       datetime     null,
  frecuser       varchar(15)  null,
  frecterm       varchar(5)   null,
  frecamount     int          null,
  frefamount     int          null,
  fadmorddate    datetime     null,
  fadmorduser    varchar(15)  null,
  fadmordterm    varchar(5)   null,
  fcanceldate    datetime     null,
  fcanceluser    varchar(15)  null,
  fcancelterm    varchar(5)   null,
  fcancelremarks varchar(1000) null,
  primary key (fregcode),
  key seatallot_key (fappno, fexamregno, fcanceldate),
  key seatallot_examregno (fexamregno),
  key seatallot_rank (frank),
  key seatallot_course_type_allotno (fmainsub, fcountype, fallotno),
  -- The merit queue: waiting rows in rank order, at any centre and at one centre, each
  -- with its candidate's key, so that a walk reads no row it passes over.
  key seatallot_queue (fcountype, fmainsub, fcollcode, fcanceldate, frank, fappno, fexamregno),
  key seatallot_centre_queue (fcountype, fmainsub, fregplace, fcollcode, fcanceldate, frank, fappno, fexamregno),
  key seatallot_allotno (fallotno),
  key seatallot_recno (frecno)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Fee instruments (DD, cheque, UPI) of a candidate.
drop table if exists studfee;
create table studfee (
  fregcode    int          null,
  fappno      varchar(20)  null,
  fexamregno  varchar(20)  null,
  fddtype     char(1)      null,
  fddno       varchar(10)  null,
  fdddate     date         null,
  fddbank     varchar(100) null,
  famount     int          null,
  fpaid       char(1)      null,
  key studfee_key (fappno, fexamregno)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Bank codes behind the instrument grids.
drop table if exists masbank;
create table masbank (
  fbankcode   varchar(3)   not null,
  fbankname   varchar(100) null,
  primary key (fbankcode)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Document checklist of each candidate, rewritten whole by the verification desk.
drop table if exists studdoc;
create table studdoc (
  fappno      varchar(20)  null,
  fexamregno  varchar(20)  null,
  fdoccode    varchar(10)  null,
  fstatus     char(1)      null,
  fdocremarks varchar(60)  null,
  key studdoc_key (fappno, fexamregno, fdoccode)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Documents that verification asks for.
drop table if exists masdoc;
create table masdoc (
  fdoccode    varchar(10)  not null,
  fdocdesc    varchar(150) null,
  forder      int          null,
  primary key (fdoccode)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Categories. forder is zero-filled so that the queries ordering by ifnull(forder,'99')
-- (a text comparison) give the same order as the numbers.
drop table if exists mascategory;
create table mascategory (
  fcategory   varchar(5)   not null,
  fdescpn     varchar(100) null,
  forder      int(2) unsigned zerofill null,
  faltcat     varchar(5)   null,
  fvuskfee    int          null,
  primary key (fcategory)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Seat counts per course, program, college, quota, category, reservation and shift.
drop table if exists seatmatrix;
create table seatmatrix (
  fmainsub    varchar(10)  not null,
  fsubcode    varchar(10)  not null,
  fcollcode   varchar(10)  not null,
  fquota      varchar(5)   not null,
  fcatcode    varchar(5)   not null,
  freserve    varchar(2)   not null,
  fshift      varchar(15)  not null,
  ftotseats   int          null,
  fallotseats int          null,
  fpendseats  int          null,
  fcanseats   int          null,
  primary key (fmainsub, fsubcode, fcollcode, fquota, fcatcode, freserve, fshift),
  key seatmatrix_course_college (fmainsub, fcollcode)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Colleges.
drop table if exists college;
create table college (
  fcollcode   varchar(10)  not null,
  fcollname   varchar(150) null,
  ftown       varchar(50)  null,
  ffee        int          null,
  primary key (fcollcode)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Programs of a course.
drop table if exists subject;
create table subject (
  fmainsub    varchar(10)  null,
  fsubcode    varchar(10)  not null,
  fsubname    varchar(100) null,
  primary key (fsubcode),
  key subject_course (fmainsub, fsubname)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;

-- Fee per program, college and seat category.
drop table if exists coursefee;
create table coursefee (
  fsubcode    varchar(10)  not null,
  fcollcode   varchar(10)  not null,
  fcatcode    varchar(5)   not null,
  ffee        int          null,
  primary key (fsubcode, fcollcode, fcatcode)
) engine=InnoDB default charset=utf8mb4 collate=utf8mb4_general_ci;
