{ exit(value) sets the function's result and returns at once; plain exit leaves what the
  result holds; in a procedure exit returns. }
program exit_value;
var i: integer;

function find(x: integer): integer;
var k: integer;
begin
  find := -1;
  for k := 1 to 10 do
    if k * k = x then
      exit(k);
  if x < 0 then
    exit;
  find := 0;
end;

function grade(mark: integer): string;
begin
  if mark >= 90 then exit('excellent');
  if mark >= 60 then exit('pass');
  grade := 'fail';
end;

function firstChar(s: string): char;
begin
  if s = '' then exit('?');
  exit(s[1]);
end;

procedure show(n: integer);
begin
  if n > 3 then
  begin
    writeln('big');
    exit;
  end;
  writeln('small ', n);
end;

begin
  writeln(find(49), ' ', find(50), ' ', find(-4));
  for i := 5 to 10 do
    write(grade(i * 10), ' ');
  writeln;
  writeln(firstChar(''), firstChar('xyz'));
  show(2);
  show(7);
end.
