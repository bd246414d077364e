{ Nested procedures and functions that use their enclosing routine's variables and parameters,
  also from a recursive call of it, and a nested function setting its enclosing function's
  result. }
program nested_routines;
var calls: integer;

procedure report(n: integer);
var count: integer;
    trail: string;

  procedure bump(k: integer);
  begin
    count := count + k;
    trail := trail + '*';
    calls := calls + 1;
  end;

  function depth(x: integer): integer;

    function inner(y: integer): integer;
    begin
      inner := y + n + count;
      if y > 0 then
        inner := inner + depth(y - 1);
    end;

  begin
    depth := inner(x);
  end;

begin
  count := 0;
  trail := '';
  bump(n);
  bump(2);
  writeln('n ', n, ': count ', count, ' ', trail, ' depth ', depth(2));
  if n > 1 then
    report(n - 1);
  writeln('back in ', n, ', count still ', count);
end;

function digitSum(const digits: string): integer;
var i: integer;

  procedure add(c: char);
  begin
    digitSum := digitSum + ord(c) - ord('0');
  end;

begin
  digitSum := 0;
  for i := 1 to length(digits) do
    add(digits[i]);
end;

function bubbleSorted(s: string): string;
var i, j: integer;

  procedure swap(a, b: integer);
  var t: char;
  begin
    t := s[a];
    s[a] := s[b];
    s[b] := t;
  end;

begin
  for i := length(s) - 1 downto 1 do
    for j := 1 to i do
      if s[j] > s[j + 1] then
        swap(j, j + 1);
  bubbleSorted := s;
end;

begin
  calls := 0;
  report(3);
  writeln(calls, ' calls, digit sum ', digitSum('12345'));
  writeln(bubbleSorted('pascal'));
end.
