{ A record of students' marks: each student is a record of a name and three marks, the group
  an array of them. The program finds each student's total and the best student, and passes
  the group to a procedure as a constant of its own array type. }
program student_marks;
const
  count = 4;
type
  TStudent = record
    name: string[10];
    maths, physics, history: integer;
    total: integer;
  end;
  TGroup = array[1..count] of TStudent;
var
  group: TGroup;
  best, i: integer;

procedure enter(var s: TStudent; m, p, h: integer);
begin
  s.maths := m;
  s.physics := p;
  s.history := h;
end;

{ The place of the student with the highest total. }
function bestOf(const g: TGroup): integer;
var k: integer;
begin
  bestOf := 1;
  for k := 2 to count do
    if g[k].total > g[bestOf].total then
      bestOf := k;
end;

begin
  group[1].name := 'Anna';
  enter(group[1], 5, 4, 5);
  group[2].name := 'Boris';
  enter(group[2], 3, 4, 4);
  group[3].name := 'Vera';
  enter(group[3], 5, 5, 4);
  group[4].name := 'Gleb';
  enter(group[4], 4, 3, 3);
  for i := 1 to count do
    with group[i] do
    begin
      total := maths + physics + history;
      writeln(name:6, maths:3, physics:3, history:3, total:4);
    end;
  best := bestOf(group);
  writeln('Best: ', group[best].name, ' with ', group[best].total);
end.
