{ A named array type passed to a sort (var), a sum (const) and a copy (value). }
program types_named_array;
type
  TArr = array[1..8] of integer;
const
  n = 8;
var
  a: TArr;
  i: integer;

procedure sort(var a: TArr; n: integer);
var i, j, t: integer;
begin
  for i := 1 to n - 1 do
    for j := 1 to n - i do
      if a[j] > a[j + 1] then
      begin
        t := a[j];
        a[j] := a[j + 1];
        a[j + 1] := t;
      end;
end;

function sum(const a: TArr): integer;
var k: integer;
begin
  sum := 0;
  for k := 1 to n do
    sum := sum + a[k];
end;

{ A value parameter is a copy: the caller's array stays as it was. }
procedure clear(a: TArr);
var k: integer;
begin
  for k := 1 to n do
    a[k] := 0;
  writeln('cleared copy: ', a[1], ' ', a[n]);
end;

procedure show(const a: TArr);
var k: integer;
begin
  for k := 1 to n do
    write(a[k]:4);
  writeln;
end;

begin
  for i := 1 to n do
    a[i] := (i * 37) mod 11 - 3;
  show(a);
  sort(a, n);
  show(a);
  clear(a);
  show(a);
  writeln('sum = ', sum(a));
end.
