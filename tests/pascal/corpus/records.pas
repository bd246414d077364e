{ Records: fields, assignment of a whole record (a copy), records as value, var and const
  parameters, an array of records, with. }
program records;
type
  TPoint = record
    x, y: integer;
  end;
  TStudent = record
    name: string[12];
    mark: integer;
    passed: boolean;
  end;
  TGroup = array[1..4] of TStudent;
var
  p, q: TPoint;
  group: TGroup;
  best: TStudent;
  i: integer;

procedure move(var pt: TPoint; dx, dy: integer);
begin
  pt.x := pt.x + dx;
  pt.y := pt.y + dy;
end;

function manhattan(pt: TPoint): integer;
begin
  pt.x := abs(pt.x);
  pt.y := abs(pt.y);
  manhattan := pt.x + pt.y;
end;

procedure show(const s: TStudent);
begin
  writeln(s.name:6, s.mark:3, ' ', s.passed);
end;

procedure mend(var s: TStudent);
begin
  with s do
  begin
    mark := mark + 1;
    passed := mark >= 3;
  end;
end;

function average(const g: TGroup): integer;
var k, sum: integer;
begin
  sum := 0;
  for k := 1 to 4 do
    sum := sum + g[k].mark;
  average := sum div 4;
end;

begin
  p.x := 3;
  p.y := -4;
  q := p;
  move(q, 10, 1);
  writeln(p.x, ' ', p.y, ' ', q.x, ' ', q.y, ' ', manhattan(p), ' ', p.x);
  group[1].name := 'Ann';
  group[1].mark := 5;
  group[2].name := 'Bob';
  group[2].mark := 2;
  with group[3] do
  begin
    name := 'Carolina-Maria';
    mark := 4;
  end;
  group[4] := group[1];
  group[4].name := 'Dan';
  for i := 1 to 4 do
    group[i].passed := group[i].mark >= 3;
  mend(group[2]);
  best := group[1];
  for i := 2 to 4 do
    if group[i].mark > best.mark then
      best := group[i];
  for i := 1 to 4 do
    show(group[i]);
  write('best: ');
  show(best);
  writeln('average ', average(group));
end.
